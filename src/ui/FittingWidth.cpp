/*
 * Measures how wide list columns must be for the current font and style, and widens them to that.
 * FitColumns asks FittingWidth about each column and adds the resulting widths up to the minimum
 * width of the view.
 */
#include "ui/FittingWidth.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <algorithm>

int FittingWidth(const QTreeWidget& view, int column, const QString& sample) {
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.features = QStyleOptionViewItem::HasDisplay;
    option.font = view.font();
    option.text = sample;
    // The style is asked, not the font metrics alone, because it adds the margins it draws around
    // the text.
    const int cell =
        view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
    return std::max(cell, view.header()->sectionSizeHint(column)) +
           view.fontMetrics().averageCharWidth();
}

QString SampleMediaId(const QFontMetrics& metrics) {
    const QString digits = QStringLiteral("0123456789ABCDEF");
    QChar widest = digits[0];
    for (QChar digit : digits)
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
            widest = digit;
    return QString(16, widest);
}

void FitColumns(QTreeWidget& view, const std::vector<QString>& samples) {
    // The frame on both sides and the scroll bar take room from the columns, so they are counted
    // first, the bar even while it is hidden.
    int viewWidth = 2 * view.frameWidth() + view.verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < view.columnCount(); ++column) {
        const QString sample = column < int(samples.size()) ? samples[column] : QString();
        const int width = std::max(view.columnWidth(column), FittingWidth(view, column, sample));
        view.setColumnWidth(column, width);
        viewWidth += width;
    }
    view.setMinimumWidth(viewWidth);
}
