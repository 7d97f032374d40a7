// The interactive commands of a document: `ccCmd`, the base of every command, and `cLCmd`,
// the document's list of them, which registers them with the engine window and hands each
// engine command event to the command it names.
#pragma once

#include "drawing/CLPaint.h"
#include "drawing/CentSelect.h"
#include "drawing/CvecCommands.h"
#include "platform/cadengine/lcCommands.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPen;
class cTopo;

/// The point store of the current document; null when none.
cTopo* CurrentDocumentStore();

class ccCmd {
public:
    ccCmd(int id, const QString& name, bool selectsFirst = false)
        : Id(id), SelectsFirst(selectsFirst), Name(name) {}
    virtual ~ccCmd() = default;
    ccCmd(const ccCmd&) = delete;
    ccCmd& operator=(const ccCmd&) = delete;

    virtual void OnStart(int) {}
    virtual void OnFinish() {}
    /// Button 2 is the right one; flags -1 marks an event the command made itself.
    virtual void OnMouseDown(int, int, double, double, double, double) {}
    virtual void OnMouseUp(int, int, double, double, double, double) {}
    virtual void OnMouseMove(QPainter*, int, double, double, double, double) {}
    virtual void OnString(const QString&) {}

    const int Id;
    int Mode = 0;
    lcHandle Handle = nullptr;  ///< the engine's command, null until registered
    const bool SelectsFirst;
    const QString Name;
    int PenWidth = 3;
    int Closed = 0;
    int PenColour = 255;
    QString Description;  ///< fields separated by "|"; the first is a title
    cSelect Selection;
    lcHandle Template = nullptr;     ///< entity whose layer and looks new entities take
    lcHandle TargetBlock = nullptr;  ///< null: the model space
    cLPaint Nodes;

protected:
    /// The drawing window of the command.
    lcHandle Window() const { return lcPropGetHandle(Handle, LC_PROP_CMD_WND); }
    /// The window pixel of a drawing point.
    QPointF ToWindow(double x, double y) const;
    /// The rubber band: a line through the points, on to the cursor pixel and, when Closed,
    /// back to the first point.
    void DrawBand(QPainter& dc, const QList<QPointF>& points, QPointF cursor,
                  const QPen& pen) const;
    /// A text typed at a prompt "ou No": the point of that number in the current document's
    /// store (shown in the prompt), else coordinates "x,y", entered as a left click;
    /// "Point inconnu !" when it is neither. False when nothing was entered.
    bool EnterTypedPoint(const QString& typed);
};

class cLCmd : public cCommandRouter {
public:
    /// Creates the commands of the system that exist so far, in the order of their numbers.
    void BuildCommands();
    void Add(std::unique_ptr<ccCmd> cmd);
    int RegisterCommands(lcHandle wnd) override;
    /// The command of that engine handle (it becomes the current one); null when none.
    ccCmd* FindByHandle(lcHandle handle);
    /// The command of that identifier (it becomes the current one); null when none.
    ccCmd* FindById(int id);
    ccCmd* Current() const { return m_current; }
    void DeleteAll();
    void Route(lcEvent& ev) override;
    /// Runs once, after the command of that identifier has next finished (a caller waiting
    /// for a pick); a later call replaces it.
    void WhenFinished(int id, std::function<void(ccCmd&)> then);

private:
    std::vector<std::unique_ptr<ccCmd>> m_commands;
    ccCmd* m_current = nullptr;
    int m_waitingId = 0;
    std::function<void(ccCmd&)> m_then;
};
