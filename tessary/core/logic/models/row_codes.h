#pragma once

// The codes of the labelled rows: the parser gives them to rows, and the words of the report look
// their labels up by them.
namespace RowCode {

inline constexpr char osName[] = "os_name";
inline constexpr char osBuild[] = "os_build";
inline constexpr char arch[] = "arch";
inline constexpr char cpuName[] = "cpu_name";
inline constexpr char cpuCores[] = "cpu_cores";
inline constexpr char cpuThreads[] = "cpu_threads";
inline constexpr char cpuClock[] = "cpu_clock";
inline constexpr char ramTotal[] = "ram_total";
inline constexpr char ramModules[] = "ram_modules";
inline constexpr char gpuName[] = "gpu_name";
inline constexpr char gpuDriver[] = "gpu_driver";
inline constexpr char board[] = "board";
inline constexpr char biosVersion[] = "bios_version";
inline constexpr char biosDate[] = "bios_date";

} // namespace RowCode
