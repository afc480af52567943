// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qttranslations.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QTimer>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSpinBox>
#include <QtTest>

// Qt's own words where the user meets them: the context menu of every date
// and number field, and the file dialog's columns.
class tst_QtTranslations : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void contextMenusSpeakRussian_data();
    void contextMenusSpeakRussian();
    void fileDialogColumnsSpeakRussian();
    void aLanguageQtHasNoTranslationForLeavesEnglish();

private:
    // Two letters in a row count as a word, so "Cut" is caught while a single Latin letter, such
    // as a lone access key, passes.
    static bool hasLatinWord(const QString &text)
    {
        return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}")));
    }
};

void tst_QtTranslations::initTestCase()
{
    // A failure in initTestCase() makes QtTest skip the tests, which rely on the translation
    // installed here for the whole run.
    QVERIFY2(QtTranslations::install(QLocale(QLocale::Russian, QLocale::Russia)),
             "Qt's Russian translation is not installed (qt6-translations-l10n)");
}

void tst_QtTranslations::contextMenusSpeakRussian_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("text field") << "line";
    QTest::newRow("number field") << "spin";
}

void tst_QtTranslations::contextMenusSpeakRussian()
{
    QFETCH(QString, field);
    QLineEdit line(QStringLiteral("17.12.2026"));
    QSpinBox spin;
    spin.setRange(1, 100);
    spin.setValue(7);
    // The two field types need a cast to their common base, as the conditional operator will not
    // find one itself.
    QWidget *widget = field == QLatin1String("line") ? static_cast<QWidget *>(&line) : &spin;
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));

    // A right click opens the menu in its own loop (spin box) or as a popup
    // (line edit): read it either way, then close it.
    QStringList texts;
    // Called from the timer and again while polling; once texts is filled, later calls do nothing.
    const auto readMenu = [&texts] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr || !texts.isEmpty())
            return;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);   // without the shortcut
        // Closing the menu ends the spin box's own loop, which lets sendEvent() return.
        menu->close();
    };
    // Queued before the event is sent, because with the spin box sendEvent() returns only after
    // the menu has closed.
    QTimer::singleShot(0, readMenu);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    QVERIFY2(QTest::qWaitFor([&] { readMenu(); return !texts.isEmpty(); }, 2000), "no context menu opened");
    for (const QString &text : std::as_const(texts))
        QVERIFY2(!hasLatinWord(text), qPrintable(QStringLiteral("English in the menu: ") + texts.join(u'|')));
}

void tst_QtTranslations::fileDialogColumnsSpeakRussian()
{
    // Qt's own file dialog takes its column titles from this model, so they can be read without
    // opening a dialog.
    QFileSystemModel model;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QString header = model.headerData(column, Qt::Horizontal).toString();
        QVERIFY2(!header.isEmpty() && !hasLatinWord(header), qPrintable(header));
    }
}

void tst_QtTranslations::aLanguageQtHasNoTranslationForLeavesEnglish()
{
    // QtTest runs the slots in the order declared, so this second install() comes last and cannot
    // disturb the Russian checks.
    QVERIFY(!QtTranslations::install(QLocale(QLocale::Esperanto)));
}

QTEST_MAIN(tst_QtTranslations)
#include "tst_qttranslations.moc"
