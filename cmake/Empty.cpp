// Lets a layer be declared before its folders add their sources.
