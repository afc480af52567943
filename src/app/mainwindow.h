// SPDX-FileCopyrightText: 2026 Biorhythms developers <biorhythms@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

// Design names and the names used here. Each control keeps its design
// name as its objectName(); handlers are named after what they do.
//
//   TForm1                 MainWindow                         Surface                chartSurface
//   CB_Fio                 personBox                          PB1                    chartHeader
//   DateTimePicker1        birthDateEdit                      Image11                chartView
//   DateTimePicker2        currentDateEdit                    PB2                    weekdayStrip
//   SpinEdit1              scaleSpin                          PopupMenu1             chartMenu
//   SpinEdit2              daysShownSpin                      N1                     aboutItem
//   SpeedButton2           personsButton                      N2                     systemInfoItem
//   SB1                    nextDayButton                      N3                     personsItem
//   SB2                    previousDayButton                  N4                     showBirthDateItem
//   Button1                todayButton                        N5                     previewItem
//   qexEllipseButton1      printButton                        N6                     standardAlgorithmItem
//   qexEllipseButton2      aboutButton                        N7                     preciseAlgorithmItem
//   Label1                 daysLivedCaption                   N8                     criticalDaysItem
//   Label2                 daysLivedValue                     N9                     calendarExportItem
//   Label3                 physicalPhaseLabel                 Menu_about             aboutAction
//   Label4                 birthDateCaption                   Menu_print             previewAction
//   Label5                 currentDateCaption                 Add_Name               personsAction
//   Label6                 emotionalPhaseLabel                Timer1                 iconTimer
//   Label7                 intellectualPhaseLabel             FormCreate             initialise
//   Label8                 scaleCaption                       Button1Click           showToday
//   Label9                 daysShownCaption                   DateTimePicker1Change  birthDateChanged
//   Label10                physicalCaption                    CB_FioChange           personChanged
//   Label11                emotionalCaption                   SpinEdit1Change        scaleChanged
//   Label12                intellectualCaption                N4Click                toggleBirthDate
//   Label13                daysLivedUnit                      N6Click                chooseStandardAlgorithm
//   Label14                potentialCaption                   N7Click                choosePreciseAlgorithm
//   Label15                nameCaption                        N8Click                toggleCriticalDays
//   Image1                 laughingFace                       N9Click                exportCalendar
//   Image2                 smilingFace                        N2Click                showSystemInfo
//   Image3                 neutralFace                        Menu_aboutExecute      showAboutBox
//   Image4                 sadFace                            Menu_printExecute      showPreview
//   Image5                 angryFace                          Add_NameExecute        editPersons
//   Image6                 physicalRating                     Timer1Timer            animateIcon
//   Image7                 emotionalRating                    FormClose              saveAtClose
//   Image8                 intellectualRating                 WMGetMinMaxInfo        minimumOuterSize
//   Bevel1                 ratingsBevel                       Image11Paint           paintChart
//   Bevel2                 physicalFrame                      ShowPotential          showRating
//   Bevel3                 emotionalFrame                     LoadSettings           loadSettings
//   Bevel4                 intellectualFrame                  SaveSettings           saveSettings
//   Bevel5                 daysLivedDivider                   SetAppIcon             setAppIcon
//   Panel1                 controlPanel                       SB1Click               showNextDay(), showPreviousDay()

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
class PersonBox;
class EllipseButton;

// The main window: the person, the two dates, the chart, the three ratings;
// the hub from which the persons editor, the about box and the preview open.
class MainWindow : public QWidget, public SheetHost
{
    Q_OBJECT
public:
    // Client sizes: the outer sizes 361 x 312 and 300 x 250 less a frame of 8 x 27.
    static constexpr int FrameWidth = 8;
    static constexpr int FrameHeight = 27;
    static constexpr QSize FormClientSize{353, 285};
    static constexpr QSize MinimumOuterSize{300, 250};
    static constexpr int PanelHeight = 117;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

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
    PersonBox *personBox = nullptr;          // shows persons()
    DateEdit *birthDateEdit = nullptr;   // birth date
    DateEdit *currentDateEdit = nullptr;   // current date
    SpinEdit *scaleSpin = nullptr;         // hidden scale
    SpinEdit *daysShownSpin = nullptr;         // days shown
    QToolButton *personsButton = nullptr;   // "+"
    QToolButton *nextDayButton = nullptr;            // ">"
    QToolButton *previousDayButton = nullptr;            // "<"
    QPushButton *todayButton = nullptr;        // "Сегодня"
    EllipseButton *printButton = nullptr;   // "Печать"
    EllipseButton *aboutButton = nullptr;   // "?"
    QLabel *daysLivedCaption = nullptr, *daysLivedValue = nullptr, *physicalPhaseLabel = nullptr, *birthDateCaption = nullptr,
           *currentDateCaption = nullptr, *emotionalPhaseLabel = nullptr, *intellectualPhaseLabel = nullptr, *scaleCaption = nullptr,
           *daysShownCaption = nullptr, *physicalCaption = nullptr, *emotionalCaption = nullptr, *intellectualCaption = nullptr,
           *daysLivedUnit = nullptr, *potentialCaption = nullptr, *nameCaption = nullptr;
    ImageBox *laughingFace = nullptr, *smilingFace = nullptr, *neutralFace = nullptr, *sadFace = nullptr,
             *angryFace = nullptr, *physicalRating = nullptr, *emotionalRating = nullptr, *intellectualRating = nullptr;
    QFrame *ratingsBevel = nullptr, *physicalFrame = nullptr, *emotionalFrame = nullptr, *intellectualFrame = nullptr, *daysLivedDivider = nullptr;
    QWidget *controlPanel = nullptr;
    ChartSurface *chartSurface = nullptr;       // holds chartHeader, chartView and weekdayStrip
    QWidget *chartHeader = nullptr;
    QWidget *chartView = nullptr;
    QWidget *weekdayStrip = nullptr;

    QMenu *chartMenu = nullptr;
    QAction *aboutItem = nullptr, *systemInfoItem = nullptr, *personsItem = nullptr, *showBirthDateItem = nullptr,
            *previewItem = nullptr, *standardAlgorithmItem = nullptr, *preciseAlgorithmItem = nullptr;
    QAction *criticalDaysItem = nullptr;                 // "Критические дни": marks on the chart and the sheet
    QAction *calendarExportItem = nullptr;                 // "Экспорт в календарь…"
    QAction *aboutAction = nullptr;
    QAction *previewAction = nullptr;
    QAction *personsAction = nullptr;
    // Keys without a menu item of their own: the day buttons, "Сегодня", and
    // the pop-up menu from the keyboard (Shift+F10, the Menu key).
    QAction *nextDayKeys = nullptr;
    QAction *previousDayKeys = nullptr;
    QAction *todayKeys = nullptr;
    QAction *menuKeys = nullptr;
    QTimer *iconTimer = nullptr;

    // Handlers; they may throw, and the controls run them through the error box.
    void initialise();
    void showToday();
    void showNextDay();       // ">"
    void showPreviousDay();   // "<"
    void birthDateChanged();
    void personChanged();
    void scaleChanged();
    void toggleBirthDate();
    void chooseStandardAlgorithm();
    void choosePreciseAlgorithm();
    void toggleCriticalDays();
    // The next twelve months' critical days of the selected person, from the
    // current date, as an iCalendar file the user names.
    void exportCalendar();
    void showSystemInfo() {}
    void showAboutBox();
    void showPreview();
    void editPersons();
    void animateIcon();
    void saveAtClose();
    // The window's size limits: a minimum tracking size of 300 x 250 (outer).
    QSize minimumOuterSize() const { return MinimumOuterSize; }

    void paintChart();
    void showRating(int a, ImageBox *image, QLabel *label);
    void loadSettings();
    void saveSettings();
    // The save when the session ends (logout, SIGTERM): no dialog; a failure,
    // or a file another copy changed since this one read it, goes to stderr.
    void saveWithoutQuestions();
    void setAppIcon(ImageBox *image);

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
        ImageBox *rating = nullptr;   // physicalRating, emotionalRating, intellectualRating: the face
        QLabel *phase = nullptr;      // physicalPhaseLabel, emotionalPhaseLabel, intellectualPhaseLabel: hidden, the phase the chart computed
        QLabel *caption = nullptr;    // physicalCaption, emotionalCaption, intellectualCaption: the name, in the cycle's colour
        QFrame *frame = nullptr;      // physicalFrame, emotionalFrame, intellectualFrame: its hint names the rating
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
    void moveCurrentDate(int days);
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
