#pragma once

#include <QString>

namespace lexicard {

// A failed step: the number the traps test and a description for the report.
// Steps throw it; the nearest ErrorTrap up the call chain catches it.
struct Failure
{
    int number = 0;
    QString description;
};

namespace failure {
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int FileNotFound = 53;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int PathFileAccessError = 75;
inline constexpr int DeviceIoError = 57;
inline constexpr int TypeMismatch = 13;
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int DivisionByZero = 11;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int PermissionDenied = 70;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int InvalidPicture = 481;
inline constexpr int InternalError = 51; // anything else a step throws
inline constexpr int CancelError = 32755;
} // namespace failure

[[noreturn]] inline void fail(int number, const QString &description)
{
    throw Failure{number, description};
}

} // namespace lexicard
