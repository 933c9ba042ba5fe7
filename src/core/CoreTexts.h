#pragma once

// Ids of the main program's texts in the text table: its messages, the column titles the
// other windows share, and its dialogs with their controls.
namespace CoreTexts {

// Messages
inline constexpr unsigned ResultOk = 101; // the result pane before any command
inline constexpr unsigned FirstPort = 105;
inline constexpr unsigned RestrictedMode = 130;
inline constexpr unsigned NoneDefined = 133; // the plural term twice
inline constexpr unsigned ReaderBufferNotEmpty = 142;
inline constexpr unsigned TermsFirstRun = 146;
inline constexpr unsigned TermsDescription = 147;
inline constexpr unsigned ReaderNotInDatabase = 151;
inline constexpr unsigned ManageHolders = 152;
inline constexpr unsigned ReaderNameLine = 153;
inline constexpr unsigned DatabaseTooOld = 154;
inline constexpr unsigned DatabaseError = 172;
inline constexpr unsigned CheckingBuffer = 191;
inline constexpr unsigned TouchMedium = 192;
inline constexpr unsigned NoAnswer = 203;
inline constexpr unsigned NoAck = 204;
inline constexpr unsigned ResetReader = 221;
inline constexpr unsigned RestartNeeded = 222;
inline constexpr unsigned UnsupportedDevice = 224;
inline constexpr unsigned ReaderBusy = 32778;
inline constexpr unsigned Error = 32779;
inline constexpr unsigned StatusOk = 32804;
inline constexpr unsigned ReadError = 32805;
inline constexpr unsigned WriteError = 32806;
inline constexpr unsigned CrcError = 32807;
inline constexpr unsigned Aborted = 32809;
inline constexpr unsigned ConfirmSetTime = 32810;
inline constexpr unsigned TimeNotSet = 32811;
inline constexpr unsigned ConfirmPack = 32813;
inline constexpr unsigned ConfirmReset = 32814;
inline constexpr unsigned ConfirmRemove = 32817; // the name of what goes
inline constexpr unsigned ConfirmDeleteAll = 32815;
inline constexpr unsigned CannotClose = 32840;
inline constexpr unsigned RecordsImported = 32839;
inline constexpr unsigned NoRecordsInFile = 32841;
inline constexpr unsigned DatabaseInUse = 32890;
inline constexpr unsigned BackupWrongVersion = 32891;
// A register dialog's change found its row gone: "Nothing was changed: "%s" is no longer in
// the database."
inline constexpr unsigned NothingChangedGone = 33100;
// A connection string that ends inside a value's braces, refused before it is connected with.
inline constexpr unsigned UnclosedBrace = 245;

// Column titles and formats shared by lists and reports
inline constexpr unsigned IdColumn = 202;
inline constexpr unsigned NameColumn = 32818;
inline constexpr unsigned SerialNumberColumn = 32819;
inline constexpr unsigned MediumColumn = 32820;
inline constexpr unsigned DateTimeColumn = 32822;
inline constexpr unsigned TotalizerColumn = 32824;
inline constexpr unsigned DateTimeFormat = 32827; // strftime
inline constexpr unsigned DateFormat = 32830;

// Menus and windows
inline constexpr unsigned MainMenu = 128;
inline constexpr unsigned StatusMenu = 160;

namespace LogWindow {
inline constexpr unsigned Title = 131;
inline constexpr unsigned Menu = 179;
inline constexpr unsigned Open = 32846;
inline constexpr unsigned Refresh = 32844;
inline constexpr unsigned Close = 32845;
} // namespace LogWindow

namespace RecordsWindow {
inline constexpr unsigned Title = 132;
inline constexpr unsigned Menu = 181;
inline constexpr unsigned Open = 32847;
inline constexpr unsigned Refresh = 32849;
inline constexpr unsigned Close = 32848;
} // namespace RecordsWindow

// Dialogs: the dialog's id, then its controls
namespace AboutDialog {
inline constexpr unsigned Id = 100;
inline constexpr unsigned ProgramLabel = 1000;
inline constexpr unsigned DatabaseLabel = 1068;
} // namespace AboutDialog

namespace StatusDialog {
inline constexpr unsigned Id = 134;
inline constexpr unsigned Date = 1002;
inline constexpr unsigned Time = 1003;
inline constexpr unsigned Records = 1006;
inline constexpr unsigned Totalling = 1007;
inline constexpr unsigned Version = 1008;
inline constexpr unsigned Serial = 1009;
inline constexpr unsigned NameLine = 1096;
} // namespace StatusDialog

namespace SettingsDialog {
inline constexpr unsigned Id = 136;
inline constexpr unsigned Port = 1011;
inline constexpr unsigned Baud = 1012;
inline constexpr unsigned DataBits = 1075;
inline constexpr unsigned StopBits = 1076;
inline constexpr unsigned Parity = 1077;
} // namespace SettingsDialog

namespace ViewSettingsDialog {
inline constexpr unsigned Id = 148;
inline constexpr unsigned MaxItems = 1034;
} // namespace ViewSettingsDialog

namespace PasswordDialogs {
inline constexpr unsigned NewId = 172;
inline constexpr unsigned ChangeId = 173;
inline constexpr unsigned EnterId = 174;
inline constexpr unsigned Password = 1039;
inline constexpr unsigned Confirm = 1040;
inline constexpr unsigned OldPassword = 1041;
inline constexpr unsigned NewPassword = 1042;
} // namespace PasswordDialogs

namespace ReadMediaIdDialog {
inline constexpr unsigned Id = 211;
inline constexpr unsigned Text = 1086;
inline constexpr unsigned Cancel = 2;
} // namespace ReadMediaIdDialog

namespace LanguageDialog {
inline constexpr unsigned Id = 227;
inline constexpr unsigned List = 1457;
} // namespace LanguageDialog

} // namespace CoreTexts
