#pragma once

// Ids of the imports' texts in the text table: the runs' messages, then the wizards, their
// pages and the controls whose texts the pages keep.
namespace ImportTexts {

inline constexpr unsigned Totals = 170;
inline constexpr unsigned CannotConnectToSource = 171;
inline constexpr unsigned NothingToImport = 173;
inline constexpr unsigned CannotConnect = 175;
inline constexpr unsigned ImportingCategories = 189;
inline constexpr unsigned ImportingUnits = 244;
inline constexpr unsigned Incomplete = 158; // the columns pages: a column not chosen
inline constexpr unsigned WizardTitle = 212;
inline constexpr unsigned CategoriesSubTitle = 177;
inline constexpr unsigned UnitsSubTitle = 211;

// The fixed lines of the pages, which have no control ids of their own.
inline constexpr unsigned NextHint = 1300;   // "To continue click Next."
inline constexpr unsigned FinishHint = 1301; // "If you wish to proceed ..., click Finish."
inline constexpr unsigned BackHint = 1302;   // "If you wish to change settings, click Back."

// The dialog ids of the four wizards' pages
namespace Pages {
inline constexpr unsigned TextCategoriesWelcome = 155;
inline constexpr unsigned TextCategoriesFile = 154;
inline constexpr unsigned TextCategoriesColumns = 153;
inline constexpr unsigned TextCategoriesOverview = 107;
inline constexpr unsigned TextUnitsWelcome = 201;
inline constexpr unsigned TextUnitsFile = 202;
inline constexpr unsigned TextUnitsColumns = 203;
inline constexpr unsigned TextUnitsOverview = 204;
inline constexpr unsigned DbCategoriesWelcome = 199;
inline constexpr unsigned DbCategoriesSource = 158;
inline constexpr unsigned DbCategoriesColumns = 157;
inline constexpr unsigned DbCategoriesOverview = 156;
inline constexpr unsigned DbUnitsWelcome = 205;
inline constexpr unsigned DbUnitsSource = 206;
inline constexpr unsigned DbUnitsColumns = 207;
inline constexpr unsigned DbUnitsOverview = 208;
} // namespace Pages

namespace WelcomePage {
inline constexpr unsigned Title = 148;
inline constexpr unsigned TextBody = 150;
inline constexpr unsigned DatabaseBody = 149;
} // namespace WelcomePage

namespace TextFilePage {
inline constexpr unsigned HeaderTitle = 161;
inline constexpr unsigned HeaderSubTitle = 162;
inline constexpr unsigned NoFile = 160;
inline constexpr unsigned PathEdit = 1051;
inline constexpr unsigned BrowseButton = 1052;
} // namespace TextFilePage

namespace TextColumnsPage {
inline constexpr unsigned HeaderTitle = 163;
inline constexpr unsigned HeaderSubTitle = 164;
inline constexpr unsigned ColumnText = 157;
inline constexpr unsigned PreviewList = 1053;
inline constexpr unsigned IdBox = 1058;
inline constexpr unsigned NameBox = 1088;
inline constexpr unsigned MediaIdBox = 1054;
inline constexpr unsigned IButtonRadio = 1057;
} // namespace TextColumnsPage

namespace SourcePage {
inline constexpr unsigned HeaderTitle = 176;
inline constexpr unsigned NoDatabase = 180;
inline constexpr unsigned ConnectionEdit = 1073;
inline constexpr unsigned SelectButton = 1074;
} // namespace SourcePage

namespace DbColumnsPage {
inline constexpr unsigned HeaderTitle = 178;
inline constexpr unsigned HeaderSubTitle = 179;
inline constexpr unsigned TableBox = 1058;
inline constexpr unsigned IdBox = 1080;
inline constexpr unsigned CategoriesNameBox = 1076;
inline constexpr unsigned UnitsNameBox = 1077;
inline constexpr unsigned MediaIdBox = 1075;
inline constexpr unsigned IButtonRadio = 1078;
} // namespace DbColumnsPage

// Shared by both columns pages
namespace MediumFields {
inline constexpr unsigned RfCardRadio = 1049;
inline constexpr unsigned ValidFromDate = 1074;
} // namespace MediumFields

namespace OverviewPage {
inline constexpr unsigned TableLabel = 1082;
inline constexpr unsigned IdText = 202;
inline constexpr unsigned NameText = 139;
inline constexpr unsigned MediaIdText = 141;
inline constexpr unsigned IButtonText = 165;
inline constexpr unsigned RfCardText = 166;
// The controls of the text wizards' overview, then of the database wizards'
inline constexpr unsigned TextTitle = 1086;
inline constexpr unsigned TextList = 1059;
inline constexpr unsigned TextSource = 1088;
inline constexpr unsigned TextMediaType = 1060;
inline constexpr unsigned TextSourceHeading = 168;
inline constexpr unsigned TextDestinationHeading = 169;
inline constexpr unsigned DbTitle = 1084;
inline constexpr unsigned DbList = 1080;
inline constexpr unsigned DbSource = 1089;
inline constexpr unsigned DbMediaType = 1081;
inline constexpr unsigned DbSourceHeading = 181;
inline constexpr unsigned DbDestinationHeading = 182;
} // namespace OverviewPage

} // namespace ImportTexts
