#pragma once
// The main window: today panel, the three birth-date inputs, the biorhythm chart,
// the calendar tools, the numerology corner, help, greeting and the project menu.
// Form1 lays the controls out; each tool of the window lives in a class of its
// own that connects to the controls it uses.

#include <QMainWindow>
#include <QString>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class DrawingSurface;
class FrameBox;
class GraphicalButton;
class ShapeWidget;

class Form1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // The controls, named after the window's definition.
    struct Controls
    {
        QWidget *client = nullptr;
        DrawingSurface *surface = nullptr;

        GraphicalButton *cmdPrivet = nullptr;
        GraphicalButton *spravka3 = nullptr;
        FrameBox *frame3 = nullptr;
        QPushButton *btnCh = nullptr;    // Ч
        QPushButton *btnD = nullptr;     // Д
        GraphicalButton *btnM = nullptr; // М
        QLineEdit *text7 = nullptr;
        QLineEdit *text6 = nullptr;
        FrameBox *frame2 = nullptr;
        FrameBox *frame1 = nullptr;
        QLineEdit *text1 = nullptr;
        GraphicalButton *command5 = nullptr;
        GraphicalButton *command2 = nullptr;
        GraphicalButton *command1 = nullptr;
        QComboBox *combo3 = nullptr;
        QComboBox *combo2 = nullptr;
        QComboBox *combo1 = nullptr;
        ShapeWidget *infform1 = nullptr;
        ShapeWidget *sprav = nullptr;
        QLabel *label11 = nullptr;
        QLabel *label10 = nullptr;
        QLabel *label9 = nullptr;
        QLabel *label3 = nullptr;
        QLabel *label1[4] = {};
        QLabel *label2 = nullptr;

        // Today panel (Frame2).
        QLabel *label5 = nullptr;
        QLabel *label6 = nullptr;
        QLabel *label7 = nullptr;
        QLabel *label8 = nullptr;

        // Legend (Frame1).
        QLineEdit *text2 = nullptr;
        QLineEdit *text3 = nullptr;
        QLineEdit *text4 = nullptr;
        QLineEdit *text5 = nullptr;

        // Numerology corner and date-ahead tool (Frame3). Digit buttons by digit, 1..9.
        GraphicalButton *digit[10] = {};
        GraphicalButton *chislo = nullptr;
        QLineEdit *text11 = nullptr;
        QLabel *label14 = nullptr;
        QLabel *label15 = nullptr;
        QLabel *label16 = nullptr;
        QLineEdit *text8 = nullptr;
        QLineEdit *text9 = nullptr;
        QLineEdit *text10 = nullptr;
        QLabel *label12 = nullptr;
        QLineEdit *txtKD = nullptr;
        GraphicalButton *cmdPusk = nullptr; // cmdПуск
        QLabel *label13 = nullptr;
        QLabel *lblNewDate = nullptr;

        // Menu.
        QMenu *mnuBio = nullptr;
        QAction *itmFlagi = nullptr; // itmФлаги
        QAction *imtfrm3 = nullptr;
        QAction *mnuExit = nullptr;
    };

    const Controls &controls() const { return m_ui; }

    // The main window's caption at start.
    static QString initialCaption();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void buildMenu();
    void setUpTabOrder();
    void fillTodayPanel();

    Controls m_ui;
    // Asked by the greeting; read by the greeting, the help and the numerology boxes.
    QString m_visitorName;
};
