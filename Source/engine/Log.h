// The engine's log, "log.txt" in the user's folder. Every line is in the file before the call returns.
#pragma once

#include <string>
#include <string_view>

/// Starts the file afresh. Lines written while the log is closed are dropped.
void Log_Open();
void Log_Close();

/// One line, cut to 259 characters; a line break is added where it has none. A tab becomes six blanks.
[[gnu::format(printf, 1, 2)]] void Log_Write(const char* pszFormat, ...);

/// An address as the log shows it: in hexadecimal, at least eight digits.
std::string Log_Address(const void* pAddress);

/// Log_Record("KelmoCamera: Create", name, pCamera) writes "KelmoCamera: Create 'name' @ address".
void Log_Record(const char* pszEvent, std::string_view name, const void* pRecord);
