// The default "tune.txt".
#include "datagen/common/DataSet.h"

namespace {

// Holds the whole default tuning file as one literal, which the data set at the end writes out.
// Everything between the opening and closing brackets of the raw string goes into the file,
// remarks included, so notes meant only for programmers can't stand inside it. The first line
// follows the bracket directly, because a line break there would put an empty line at the top. A
// closing bracket followed at once by a double quote would end the text early. The order of lines
// carries meaning: moving one across a "skill level" line changes the levels it applies to.
constexpr std::string_view TUNING_TEXT = R"(# Vantor Baseball 2002: gameplay constants.
# To change them, copy this file into your own game folder and edit the copy.
# A line is "keyword = value"; every "pct" and "percent" is a fraction. What stands before the first "skill level"
# line holds at all five levels, and each level's own lines follow it.

# Throws and fielding. Throws are in miles per hour, speeds in feet per second, the radius in feet.
human min throw velocity = 51
human max throw velocity = 73
computer min throw velocity = 51
computer max throw velocity = 73
human slowest fielder speed = 18.5
human fastest fielder speed = 24.5
computer slowest fielder speed = 18.5
computer fastest fielder speed = 24.5
catch radius = 4
catcher throw pct computer = 0.81
catcher throw pct human = 0.88
fielding error factor multiplier = 1.95
throwing error factor multiplier = 1.95
catching error factor multiplier = 1.95

# The share of its speed that a ball keeps when it bounces.
batted ball bounce multiplier grass = 0.48
batted ball bounce multiplier turf = 0.5
batted ball field friction factor grass = 0.78
batted ball field friction factor turf = 0.755
thrown ball bounce vertical slowdown pct = 0.6
thrown ball bounce horizontal slowdown pct = 0.65
thrown ball minimum rolling speed = 20

# Display. A distant ball is drawn larger, so that it stays visible.
ball distance scale max factor = 2
ball distance scale start distance = 70
field marker spin rate = 0.2
player distance scaling = 0
batting practice announcer = 1

# How fast a pitch flies, as a share of its rated speed.
pitch speed ratio fastball = 1
pitch speed ratio curve = 1
pitch speed ratio slider = 1
pitch speed ratio changeup = 1
pitch speed ratio knuckle = 1
pitch speed ratio split = 1
pitch speed ratio sinker = 1
pitch speed ratio forkball = 1
pitch speed ratio screwball = 1

# Running. A runner misjudges a play by a time between the two fuzzy times, in seconds; below 0 he is bold.
human slowest runner speed = 24.5
human fastest runner speed = 30.5
computer slowest runner speed = 24.5
computer fastest runner speed = 30.5
delay out of batters box = 0.65
human team runner fuzzy time low = -0.2
human team runner fuzzy time high = 0.05
computer runner fuzzy time low = -0.35
computer runner fuzzy time high = 0.05
multiplayer stealing slowdown manual throwing = 0.9
multiplayer stealing slowdown auto throwing = 1
pickoff caught leaning pct = 0.03

# Umpires: arguments, and the showy call of a third strike.
argue on close play pct = 0.05
naked gun pct = 0.02

# A pitch outside these zones (feet) may get past the catcher.
wild pitch zone width = 5
wild pitch zone y low = 0.3
wild pitch zone y high = 6
wild pitch percent = 0.53
passed ball zone width = 3.5
passed ball zone y low = 0.8
passed ball zone y high = 5
passed ball percent = 0.01
dropped third strike bonus percent = 0.01

# Park effects: 0 each park's own, 1 a hitters' park, 2 neutral, 3 a pitchers' park. The rest are switches.
park effects = 0
debug stadium walls = 0
debug dugout boundaries = 0
limited season game summaries = 0

# Infield depths, in feet from home plate.
first baseman shallow depth = 80.4
first baseman normal depth = 93.35
first baseman back depth = 98.34
second baseman shallow depth = 105.5
second baseman normal depth = 122.25
second baseman back depth = 134.5
third baseman shallow depth = 81.4
third baseman normal depth = 94.35
third baseman back depth = 99.17
short stop shallow depth = 105.5
short stop normal depth = 122.25
short stop back depth = 134.5

# A batting view can be moved with lines such as "hitting camera low zoomed tilt = 88".
# Views: low, medium, high, low zoomed, side, pitcher1, pitcher2, blimp. Fields: x, y, z, pan, tilt, fov.

# The easiest: slow pitches, quick fielders and runners for a person.
skill level = 0
catch radius = 5
human slowest fielder speed = 20.5
human fastest fielder speed = 26.5
human slowest runner speed = 26
human fastest runner speed = 32

skill level = 1
catch radius = 5
human slowest fielder speed = 19.5
human fastest fielder speed = 25.5
human slowest runner speed = 25.5
human fastest runner speed = 31.5

# The level at which two computer clubs play.
skill level = 2
catch radius = 4

skill level = 3
catch radius = 4

# The hardest.
skill level = 4
catch radius = 4
human slowest fielder speed = 18
human fastest fielder speed = 24
human slowest runner speed = 24
human fastest runner speed = 30
)";

// One text serves all five levels, so a change to a common value reaches only the levels that
// don't restate it. The common "human slowest fielder speed" of 18.5 is restated as 20.5, 19.5 and
// 18 at levels 0, 1 and 4, so changing it moves levels 2 and 3 alone. "catch radius" is restated
// at every level, so its common value is overridden everywhere. The computer's speeds appear in no
// level block: its slowest fielder runs at 18.5 throughout, 2 feet per second behind a person's at
// level 0 and 0.5 ahead at level 4.
const DataSet tuning("tuning", [] { Data_Write("tune.txt", Bytes_FromText(TUNING_TEXT)); });

} // namespace
