#pragma once

#include "core/Terms.h"
#include "platform/db/CDatabase.h"
#include "reports/CReportLists.h"
#include "reports/ReportChoice.h"
#include "ui/CResourceDialog.h"

#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class Settings;

// "Create report": the range or every date, a category, a unit and a reader to limit the
// report to, a grouping and the title. It opens with the choices of the last OK, the lists
// read from the database and the title given; OK keeps the dialog open while a filter in use
// has nothing selected, and otherwise remembers the range, the "All" boxes and the grouping.
class CD_Report : public CResourceDialog {
    Q_OBJECT
public:
    CD_Report(const DatabasePtr& database, const Terms& terms, const QString& title,
              Settings& settings, QWidget* parent = nullptr);

    // What the dialog shows now.
    ReportChoice Choice() const;

protected:
    void OnOK() override;

private:
    // One list to limit the report to: its "All" box, its items and their IDs.
    struct Filter {
        QCheckBox* all = nullptr;
        QComboBox* combo = nullptr;
        std::vector<CReportLists::Item> items;
    };

    QGroupBox* MakeDates(const ReportChoice& remembered);
    QGroupBox* MakeFilter(Filter& filter, unsigned group, const QString& caption, unsigned allBox,
                          unsigned combo, bool all);
    QGroupBox* MakeGrouping(const Terms& terms, const ReportChoice& remembered);
    void ReadLists(const DatabasePtr& database);
    static QString SelectedId(const Filter& filter);

    void OnAllDates();
    void OnGroupBy();
    static void OnAll(const Filter& filter);

    Settings& m_settings;
    QCheckBox* m_allDates = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    Filter m_categories;
    Filter m_units;
    Filter m_readers;
    QCheckBox* m_grouping = nullptr;
    QButtonGroup* m_groupBy = nullptr;
    QLineEdit* m_title = nullptr;
};
