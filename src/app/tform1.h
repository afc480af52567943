// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include "cycles.h"
#include "formsettings.h"
#include "personlist.h"
#include "sheethost.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolButton;
class QPushButton;
class QFrame;
class ChartSurface;
class DateEdit;
class FormChart;
class ImageBox;
class SpinEdit;
class TPersonBox;
class TqexEllipseButton;

// The main window: the person, the two dates, the chart, the three ratings;
// the hub from which the persons editor, the about box and the preview open.
class TForm1 : public QWidget, public SheetHost
{
    Q_OBJECT
public:
    // Client sizes: the outer sizes 361 x 312 and 300 x 250 less a frame of 8 x 27.
    static constexpr int FrameWidth = 8;
    static constexpr int FrameHeight = 27;
    static constexpr QSize FormClientSize{353, 285};
    static constexpr QSize MinimumOuterSize{300, 250};
    static constexpr int PanelHeight = 117;

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The program's list of persons, loaded from the settings at creation.
    PersonList &persons() { return m_persons; }
    const PersonList &persons() const { return m_persons; }

    // State fields, in their declared order.
    std::int32_t PhysPhase = 0;
    std::int32_t EmoPhase = 0;
    std::int32_t IntelPhase = 0;
    std::int32_t DaysShown = 0;
    std::int32_t DayWidth = 0;
    std::int32_t IconFrame = 0;
    double PhysPeriod = 0.0;
    double EmoPeriod = 0.0;
    double IntelPeriod = 0.0;

    // Controls other parts of the program read or set.
    TPersonBox *CB_Fio = nullptr;          // shows persons()
    DateEdit *DateTimePicker1 = nullptr;   // birth date
    DateEdit *DateTimePicker2 = nullptr;   // current date
    SpinEdit *SpinEdit1 = nullptr;         // hidden scale
    SpinEdit *SpinEdit2 = nullptr;         // days shown
    QToolButton *SpeedButton2 = nullptr;   // "+"
    QToolButton *SB1 = nullptr;            // ">"
    QToolButton *SB2 = nullptr;            // "<"
    QPushButton *Button1 = nullptr;        // "Сегодня"
    TqexEllipseButton *qexEllipseButton1 = nullptr;   // "Печать"
    TqexEllipseButton *qexEllipseButton2 = nullptr;   // "?"
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr,
           *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr,
           *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr;
    ImageBox *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr,
             *Image5 = nullptr, *Image6 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    QFrame *Bevel1 = nullptr, *Bevel2 = nullptr, *Bevel3 = nullptr, *Bevel4 = nullptr, *Bevel5 = nullptr;
    QWidget *Panel1 = nullptr;
    ChartSurface *Surface = nullptr;       // holds PB1, Image11 and PB2
    QWidget *PB1 = nullptr;
    QWidget *Image11 = nullptr;
    QWidget *PB2 = nullptr;

    QMenu *PopupMenu1 = nullptr;
    QAction *N1 = nullptr, *N2 = nullptr, *N3 = nullptr, *N4 = nullptr,
            *N5 = nullptr, *N6 = nullptr, *N7 = nullptr;
    QAction *N8 = nullptr;                 // "Критические дни": marks on the chart and the sheet
    QAction *N9 = nullptr;                 // "Экспорт в календарь…"
    QAction *Menu_about = nullptr;
    QAction *Menu_print = nullptr;
    QAction *Add_Name = nullptr;
    // Keys without a menu item of their own: the day buttons, "Сегодня", and
    // the pop-up menu from the keyboard (Shift+F10, the Menu key).
    QAction *nextDayKeys = nullptr;
    QAction *previousDayKeys = nullptr;
    QAction *todayKeys = nullptr;
    QAction *menuKeys = nullptr;
    QTimer *Timer1 = nullptr;

    // Handlers; they may throw, and the controls run them through the error box.
    void FormCreate();
    void Button1Click();
    void SB1Click(QObject *sender);   // ">" (SB1) or "<"
    void DateTimePicker1Change();
    void CB_FioChange();
    void SpinEdit1Change();
    void N4Click();
    void N6Click();
    void N7Click();
    void N8Click();
    // The next twelve months' critical days of the selected person, from the
    // current date, as an iCalendar file the user names.
    void N9Click();
    void N2Click() {}
    void Menu_aboutExecute();
    void Menu_printExecute();
    void Add_NameExecute();
    void Timer1Timer();
    void FormClose();
    // The window's size limits: a minimum tracking size of 300 x 250 (outer).
    QSize WMGetMinMaxInfo() const { return MinimumOuterSize; }

    void Image11Paint();
    void ShowPotential(int a, ImageBox *image, QLabel *label);
    void LoadSettings();
    void SaveSettings();
    // The save when the session ends (logout, SIGTERM): no dialog; a failure,
    // or a file another copy changed since this one read it, goes to stderr.
    void saveWithoutQuestions();
    void SetAppIcon(ImageBox *image);

    // The current date, time of day included; setting it moves nothing else.
    double currentDate() const;
    void setCurrentDate(double value);
    // Rates the cycle by its phase at the last redraw.
    void rate(Cycle cycle);
    // The days shown either side of the chart's centre; a change redraws.
    void setDaysShown(int days);

    // SheetHost
    SheetRequest sheetRequest() const override;
    void showSheetAftermath(const SheetAftermath &aftermath) override;
    QString personName() const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the form shows of one cycle.
    struct CycleView
    {
        ImageBox *rating = nullptr;   // Image6, Image7, Image8: the face
        QLabel *phase = nullptr;      // Label3, Label6, Label7: hidden, the phase the chart computed
        QLabel *caption = nullptr;    // Label10, Label11, Label12: the name, in the cycle's colour
        QFrame *frame = nullptr;      // Bevel2, Bevel3, Bevel4: its hint names the rating
    };
    const CycleView &view(Cycle cycle) const { return m_cycles[int(cycle)]; }
    // The hint of a rating's frame, which names the rating to a screen reader.
    QString ratingName(const ImageBox *image) const;

    void createControls();
    void createMenuAndActions();
    void createShortcuts();
    void popupMenuFromKeyboard();
    void connectHandlers();
    void checkAlgorithmItem(QAction *item);
    void rateInOrder(const Cycle (&order)[3]);
    void showFace(ImageBox *image, int level);
    void chooseAlgorithm(const Cycles::Periods &periods, QAction *item);
    void showBirthDate(bool visible);
    void surfaceRepaint();
    void afterPersonsEditor();
    Settings::State collectSettings();
    Settings::State settingsNow() const;   // the same, nothing redrawn

    PersonList m_persons;
    CycleView m_cycles[3];
    std::unique_ptr<FormChart> m_chart;
    FormSettings m_settings;
};
