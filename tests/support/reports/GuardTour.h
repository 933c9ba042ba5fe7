#pragma once

#include "support/db/TestDatabase.h"

#include <QByteArray>
#include <QString>

// The report tests' small database: a guard tour over two days on two readers. Reader 0001
// "Gate" and 0002 (not in the register); categories C1 "Ana", C2 "Ben" and C3, whose name
// holds non-ASCII letters and characters XML escapes, valid only from noon of the first day;
// units U1 "North" and U2 "South", the checkpoint medium P1 moving from one to the other at
// 09:00. One more registration lies on the third day, outside the range the tests use.
void FillGuardTour(TestDatabase& database);

// The name of category C3.
QString GuardTourC3();

// A report stylesheet whose transformation never ends by itself, each of its steps a small
// one: every attribute of the rows against every other, five deep.
QByteArray EndlessStylesheet();

// Copies the project's stylesheets to folder + "rpt/"; that folder, ending with "/".
QString InstallStylesheets(const QString& programFolder);
