// Our own details carried through DXF as extended data under our application name: one table
// of {key, property, kind} per kind of object, walked by both the export and the import, and
// the names of the items that need a computation of their own.
#pragma once

#include "platform/cadengine/lcApi.h"

#include <QMap>
#include <QString>

#include <span>

namespace dxf {

/// How an item's value reads. An item is written only when its value is not the default one
/// (0, empty, false): a new object already has that value.
enum class OwnKind { Int, Float, Str, Bool, Unset, Name };

/// One property carried as one item. key null: the kind's letter (I, F, S, H) and the
/// property number, for the drawing's, layers' and layouts' numbered properties.
struct OwnKey {
    const char* key;
    int property;
    OwnKind kind;
    int objectKind = 0;  ///< for Name: the kind of the object named
};

/// Items of a whole drawing, of layers, blocks, paper layouts and every entity.
extern const std::span<const OwnKey> kDrawingItems, kLayerItems, kBlockItems, kLayoutItems,
    kEntityItems;
/// Items of one entity type (empty for a type without any).
std::span<const OwnKey> TypeItems(int entityType);

/// The items the object's properties give.
void PutItems(lcHandle h, std::span<const OwnKey> table, QMap<QString, QString>& own);
/// The object's properties from the items present; hDrw finds the objects named.
void GetItems(const QMap<QString, QString>& own, std::span<const OwnKey> table, lcHandle h,
              lcHandle hDrw);

/// Items computed by the export and the import themselves.
namespace own {
inline const QString kId = QStringLiteral("ID");      ///< the entity's ID, for references by ID
inline const QString kKind = QStringLiteral("KIND");  ///< engine type when DXF has no own form
/// On a block that only shows one of our entities to other programs (dimension, triangulation).
inline const QString kShows = QStringLiteral("SHOWS");
inline const QString kColor = QStringLiteral("COLOR");      ///< colour text DXF cannot say
inline const QString kWeight = QStringLiteral("WEIGHT");    ///< line weight DXF cannot say
inline const QString kLocked = QStringLiteral("LOCKED");    ///< entity locked on a free layer
inline const QString kHidden = QStringLiteral("HIDDEN");    ///< entity hidden on a shown layer
inline const QString kClockwise = QStringLiteral("CW");     ///< arc drawn clockwise
inline const QString kTurned = QStringLiteral("TURNED");    ///< ellipse whose first axis is minor
inline const QString kZ = QStringLiteral("Z");              ///< polyline vertices' own z, "|"
inline const QString kGaps = QStringLiteral("GAPS");        ///< polyline gap vertices, "|"
inline const QString kVertexInts = QStringLiteral("VINT");  ///< "index:value|..."
inline const QString kExtent = QStringLiteral("EXTENT");    ///< block extent point "x|y"
}  // namespace own

}  // namespace dxf
