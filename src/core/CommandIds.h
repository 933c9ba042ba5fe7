#pragma once

// The ids of Brisel's menu, toolbar and accelerator commands; the texts, icons and
// prompts of a command are found under the same id.
namespace CommandId {

// File
inline constexpr unsigned Terms = 32863;
inline constexpr unsigned ImportCategoriesFromText = 32858;
inline constexpr unsigned ImportCategoriesFromDB = 32859;
inline constexpr unsigned ImportUnitsFromText = 32861;
inline constexpr unsigned ImportUnitsFromDB = 32862;
inline constexpr unsigned ViewRecords = 32794;
inline constexpr unsigned ImportRecords = 32795;
inline constexpr unsigned ShowLog = 32843;
inline constexpr unsigned ChangePassword = 32842;
inline constexpr unsigned Exit = 57665;
// View
inline constexpr unsigned ViewSettings = 32803;
inline constexpr unsigned Toolbar = 59392;
inline constexpr unsigned StatusBar = 59393;
inline constexpr unsigned Clear = 32784;
inline constexpr unsigned Language = 32864;
// Reader
inline constexpr unsigned SerialPort = 32785;
inline constexpr unsigned Status = 32776;
inline constexpr unsigned SetTime = 32775;
inline constexpr unsigned Download = 32781;
inline constexpr unsigned Stop = 32782;
inline constexpr unsigned Reset = 32796;
inline constexpr unsigned Pack = 32787;
// Database
inline constexpr unsigned Readers = 32790;
inline constexpr unsigned Categories = 32788;
inline constexpr unsigned Units = 32789;
inline constexpr unsigned CreateReport = 32792;
inline constexpr unsigned Registrations = 32872;
inline constexpr unsigned ZRTerminals = 32857;
inline constexpr unsigned ZRActions = 32855;
inline constexpr unsigned ZRDownload = 32856;
inline constexpr unsigned Backup = 32851;
inline constexpr unsigned Restore = 32852;
inline constexpr unsigned DeleteRecords = 32791;
// Help
inline constexpr unsigned About = 57664;
// The report window's File menu
inline constexpr unsigned ReportSaveAs = 32854;
inline constexpr unsigned ReportPageSetup = 57605;
inline constexpr unsigned ReportPrintSetup = 57606;
inline constexpr unsigned ReportPrintPreview = 57609;
inline constexpr unsigned ReportPrint = 57607;
inline constexpr unsigned ReportClose = 32853;
// Edit > Copy: no menu entry, its accelerator copies from the raw view.
inline constexpr unsigned Copy = 57634;

} // namespace CommandId
