#pragma once

#include <QDialog>

#include <vector>

#include "model/track_list.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class TCircuit;

// "Tracks Stock": five pages of NINCO and SCX counts.
class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    void applyTexts(int language);
    // Every field shows its count.
    void FormShow(const TTrackList& stock);
    // Stores every field into `stock` when all are whole numbers (an empty
    // field is 0); otherwise stores nothing and returns false.
    bool Button4Click(TTrackList& stock) const;

    QTabWidget* PageControl1;
    QPushButton* Button4; // OK
    QPushButton* Button3; // Cancel

    struct Field {
        QLineEdit* edit;
        int brand; // BrandSCX or BrandNINCO
        bool border;
        int index; // piece type or border category
    };
    std::vector<Field> fields;

private:
    std::vector<QLabel*> m_names;
    std::vector<int> m_nameTexts;
};

// "Track List": the pieces the circuit needs against the stock.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    void applyTexts(int language);
    QListWidget* ListBox1;
    QLabel* Header;
};

// "Stock Control": a tool window with what is left of the stock.
class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget* parent = nullptr);
    // Cells with the stock left, dark red when short, green when some left.
    void RefreshStockControl(const TCircuit& circuit, const TTrackList& list, int language);
    QLabel* cell(int row, int column) const; // column 0 NINCO, 1 SCX
    QLabel* picture(int row) const;          // the piece of the row

protected:
    // It stays on top of every window: while a window that waits for an
    // answer is open it steps aside, and comes back when that is answered.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* at(int row, int gridColumn) const;
    void addRow(int row, int pieceType);
    bool questionOpenBesides(const QWidget* window) const;
    QGridLayout* m_grid;
    bool m_steppedAside = false;
};
