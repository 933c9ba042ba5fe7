#pragma once

#include "platform/db/CDatabase.h"

#include <QString>

#include <vector>

// The categories, units and readers a report can be limited to, by name, read on a
// transaction of its own that is committed as soon as they are read.
class CReportLists {
public:
    struct Item {
        QString id;
        QString name;
    };

    // Raises CDbException when the lists cannot be read.
    explicit CReportLists(const DatabasePtr& database);

    const std::vector<Item>& Categories() const { return m_categories; }
    const std::vector<Item>& Units() const { return m_units; }
    const std::vector<Item>& Readers() const { return m_readers; }

private:
    std::vector<Item> m_categories;
    std::vector<Item> m_units;
    std::vector<Item> m_readers;
};
