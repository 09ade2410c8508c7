#pragma once
// One Qt window mirroring one ui::Form (internal to the Qt host).
#include "platform/ui/Ui.h"

#include <QAbstractTableModel>
#include <QWidget>
#include <map>
#include <set>

class QMenuBar;
class QStatusBar;
class QTableView;
class QAction;
class QVBoxLayout;

namespace qthost {

class QtHost;

// The grid as a table model: rows and columns 1.. of the grid are 0.. here; headers come from
// row 0 and column 0. Only the cells a view asks for are read.
class GridModel : public QAbstractTableModel {
  public:
    explicit GridModel(ui::Grid& grid) : grid_(grid) {}
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // Tells the views what changed since the last call (shape, or cell contents).
    void refresh();

  private:
    ui::Grid& grid_;
    int rows_ = 0, cols_ = 0;
};

class FormWindow : public QWidget, public ui::Form::Observer {
  public:
    FormWindow(QtHost& host, ui::Form& form);
    ~FormWindow() override;

    ui::Form& form() const { return form_; }
    QWidget* widgetOf(const ui::Control& control) const;
    // Mirrors every pending change of the model into the widgets, then the focus.
    void syncPending();
    void syncAll();

    // ui::Form::Observer
    void controlChanged(ui::Control& control) override;
    void formChanged(ui::Form& form) override;
    void focusChanged(ui::Form& form) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void build();
    void buildChildren(const std::vector<ui::Control*>& children, QWidget* into, bool absolute);
    QWidget* createWidget(ui::Control& control, QWidget* parent);
    void syncControl(ui::Control& control);
    void syncGrid(ui::Grid& grid, QTableView& view);
    void syncWindow();
    void syncFocus();
    void syncMenus();
    ui::Control* controlAt(QObject* watched) const;
    bool filterEvent(QObject* watched, QEvent* event);
    bool handleKey(QKeyEvent* event, bool press);
    bool handleMouse(ui::Control& control, QObject* watched, QEvent* event);
    bool handleGridMouse(ui::Grid& grid, QTableView& view, QObject* watched, QEvent* event);
    int px(int twips) const;
    int twips(int pixels) const;
    void watch(QWidget* w);

    QtHost& host_;
    ui::Form& form_;
    QVBoxLayout* outer_ = nullptr;
    QWidget* body_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    std::map<const ui::Control*, QWidget*> widgets_;
    std::map<const QObject*, ui::Control*> owners_;
    std::map<const ui::Control*, GridModel*> gridModels_;
    std::map<const ui::MenuItem*, QAction*> actions_;
    std::map<const ui::Control*, std::uint64_t> gridRevisions_;
    std::map<const ui::Control*, int> gridRowHeights_;  // row height last given to each grid's header
    std::set<ui::Control*> dirty_;
    bool formDirty_ = true, focusDirty_ = true, syncing_ = false;
};

}  // namespace qthost
