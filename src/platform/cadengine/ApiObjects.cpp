// Drawing objects through the API: adding layers, line types, text styles, blocks, images
// and paper layouts; walking, finding, counting and deleting them.
#include "platform/cadengine/Engine.h"
#include "platform/cadengine/LineTypeFile.h"

using namespace lc;

namespace {

template <class T>
lcHandle AddObject(Model& m, std::unique_ptr<T> obj) {
    // The name is read before obj is moved into the model so it can still be quoted in the error.
    const QString name = obj->name;
    DrawingObject* added = m.add(std::move(obj));
    // A null from Model::add becomes LC_ERR_BAD_ARG naming the object. On success
    // LC_EVENT_PROPCHANGED is raised before the handle is returned.
    if (!added) {
        Fail(LC_ERR_BAD_ARG, Str(2, "Nom vide ou déjà pris : %1").arg(name));
        return nullptr;
    }
    RaiseDrawingEvent(LC_EVENT_PROPCHANGED, m, added);
    return added->handle();
}

}  // namespace

lcHandle lcDrwAddLayer(lcHandle hDrw, const QString& name, const QString& colorText,
                       lcHandle hLineType, int lineWeight) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return nullptr;
    ColorSpec c;
    // Blank color text defaults to "7". ByLayer and ByBlock parse but are refused for a layer, and
    // the stored text is c.text() rather than the input.
    const QString color = colorText.trimmed().isEmpty() ? QStringLiteral("7") : colorText.trimmed();
    if (!ColorSpec::parse(color, c) || c.mode == ColorSpec::ByLayer ||
        c.mode == ColorSpec::ByBlock) {
        Fail(LC_ERR_BAD_ARG, Str(3, "Couleur inconnue : %1").arg(colorText));
        return nullptr;
    }
    LineType* lt = nullptr;
    if (hLineType) {
        Object* o = Resolve(hLineType);
        // A line type is accepted only if it belongs to the same model as the new layer.
        if (!o || o->kind() != Kind::LineType || static_cast<LineType*>(o)->model != m) {
            Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
            return nullptr;
        }
        lt = static_cast<LineType*>(o);
    }
    auto layer = std::make_unique<Layer>(m);
    layer->name = name;
    layer->colorText = c.text();
    layer->ltype = lt;
    layer->weight = lineWeight;
    return AddObject(*m, std::move(layer));
}

lcHandle lcDrwAddLineType(lcHandle hDrw, const QString& name, const QString& description,
                          const QString& definition) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return nullptr;
    // The definition is checked before any object is built, and it is stored trimmed.
    if (!ValidLineTypeDefinition(definition)) {
        Fail(LC_ERR_BAD_ARG, Str(4, "Définition de type de ligne invalide : %1").arg(definition));
        return nullptr;
    }
    auto lt = std::make_unique<LineType>(m);
    lt->name = name;
    lt->desc = description;
    lt->definition = definition.trimmed();
    return AddObject(*m, std::move(lt));
}

lcHandle lcDrwAddLineTypeF(lcHandle hDrw, const QString& name, const QString& fileName) {
    ClearError();
    if (!AsModel(hDrw)) return nullptr;
    // An empty file name falls back to settings.lineTypeFile. The name, description and definition
    // then come from the file's entry.
    const QString file = fileName.isEmpty() ? Engine().settings.lineTypeFile : fileName;
    LineTypeDef def;
    if (!ReadLineType(file, name, def)) {
        Fail(LC_ERR_FILE_OPEN, Str(5, "Type de ligne %1 absent du fichier %2").arg(name, file));
        return nullptr;
    }
    return lcDrwAddLineType(hDrw, def.name, def.description, def.definition);
}

lcHandle lcDrwAddTextStyle(lcHandle hDrw, const QString& name, const QString& fontName) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return nullptr;
    auto ts = std::make_unique<TextStyle>(m);
    ts->name = name;
    // A blank font name leaves the TextStyle's own default in place.
    if (!fontName.trimmed().isEmpty()) ts->font = fontName.trimmed();
    return AddObject(*m, std::move(ts));
}

lcHandle lcDrwAddBlock(lcHandle hDrw, const QString& name, double x, double y) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return nullptr;
    // The base point must be finite but is not checked against kMaxCoord. Both corner fields start
    // at that point.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        Fail(LC_ERR_BAD_ARG, Str(6, "Valeur hors limites"));
        return nullptr;
    }
    auto b = std::make_unique<Block>(m);
    b->name = name;
    b->bx = b->ex = x;
    b->by = b->ey = y;
    return AddObject(*m, std::move(b));
}

lcHandle lcDrwAddImage(lcHandle hDrw, const QString& name, const QString& fileName) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return nullptr;
    auto img = std::make_unique<Image>(m);
    img->name = name;
    img->file = fileName;
    return AddObject(*m, std::move(img));
}

lcHandle lcDrwAddViewPaper(lcHandle hDrw, const QString& name, double width, double height) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return nullptr;
    // Width and height must lie strictly between 0 and kMaxCoord. NaN fails because every
    // comparison is false.
    if (!(width > 0 && height > 0 && width < kMaxCoord && height < kMaxCoord)) {
        Fail(LC_ERR_BAD_ARG, Str(6, "Valeur hors limites"));
        return nullptr;
    }
    // The view name is checked before the paper block is created, so a taken name leaves nothing
    // behind.
    if (m->find(LC_OBJ_VIEW, name)) {
        Fail(LC_ERR_BAD_ARG, Str(2, "Nom vide ou déjà pris : %1").arg(name));
        return nullptr;
    }
    // The paper block gets a name of its own that no user block takes.
    auto paper = std::make_unique<Block>(m);
    // The counter starts at the number of views and climbs until a free name turns up. With 2
    // views and "*Paper2" taken, "*Paper3" is used.
    int n = m->list(LC_OBJ_VIEW).size();
    do paper->name = QStringLiteral("*Paper%1").arg(n++);
    while (m->find(LC_OBJ_BLOCK, paper->name));
    paper->layout = true;
    auto* block = static_cast<Block*>(m->add(std::move(paper)));
    auto view = std::make_unique<View>(m);
    view->name = name;
    view->block = block;
    view->paperW = width;
    view->paperH = height;
    // The view is centred on the paper and spans its full width and height.
    view->xc = width / 2;
    view->yc = height / 2;
    view->w = width;
    view->h = height;
    const lcHandle h = AddObject(*m, std::move(view));
    // If the view is not added, the paper block's layout flag is cleared and the block removed, so
    // no orphan block remains.
    if (!h) {
        block->layout = false;
        m->remove(block);
    }
    return h;
}

bool lcDrwDeleteObject(lcHandle hDrw, lcHandle hObj) {
    ClearError();
    Model* m = AsModel(hDrw);
    DrawingObject* o = AsObject(hObj);
    if (!m || !o) return false;
    // The object must belong to the given drawing, and Model::remove may still refuse it.
    if (o->model != m) return Fail(LC_ERR_BAD_HANDLE, Str(1, "Handle invalide"));
    if (!m->remove(o))
        return Fail(LC_ERR_BAD_ARG,
                    Str(7, "Cet objet ne peut pas être supprimé : %1").arg(o->name));
    return true;
}

lcHandle lcDrwGetFirstObject(lcHandle hDrw, int kind) {
    ClearError();
    Model* m = AsModel(hDrw);
    // An invalid kind or an empty list gives null.
    if (!m || !Model::validKind(kind) || m->list(kind).empty()) return nullptr;
    return m->list(kind).front()->handle();
}

lcHandle lcDrwGetNextObject(lcHandle hDrw, lcHandle hObj) {
    ClearError();
    Model* m = AsModel(hDrw);
    DrawingObject* o = AsObject(hObj);
    if (!m || !o || o->model != m) return nullptr;
    const auto& list = m->list(o->kindNo());
    // This is a linear scan. The last item, or an object not in the list, gives null.
    for (std::size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i].get() == o) return list[i + 1]->handle();
    return nullptr;
}

lcHandle lcDrwGetObjectByID(lcHandle hDrw, int kind, int id) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return nullptr;
    DrawingObject* o = m->findById(id);
    // The id is looked up across all kinds. A match of the wrong kind is returned as null.
    return o && o->kindNo() == kind ? o->handle() : nullptr;
}

lcHandle lcDrwGetObjectByName(lcHandle hDrw, int kind, const QString& name) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return nullptr;
    DrawingObject* o = m->find(kind, name);
    return o ? o->handle() : nullptr;
}

int lcDrwCountObjects(lcHandle hDrw, int kind) {
    ClearError();
    Model* m = AsModel(hDrw);
    return m && Model::validKind(kind) ? int(m->list(kind).size()) : 0;
}

lcHandle lcDrwGetEntByID(lcHandle hDrw, int id) {
    ClearError();
    Model* m = AsModel(hDrw);
    if (!m) return nullptr;
    Entity* e = m->entityById(id);
    // Erased entities are not found by id.
    return e && !e->has(Entity::Erased) ? e->handle() : nullptr;
}

bool lcLayerClear(lcHandle hLayer, lcHandle hBlock) {
    ClearError();
    Layer* layer = AsLayer(hLayer);
    if (!layer) return false;
    Block* only = nullptr;
    // A non-null hBlock must name a block, or the call returns false. A null hBlock means every
    // block.
    if (hBlock && !(only = AsBlock(hBlock))) return false;
    Model& m = *layer->model;
    for (const auto& bo : m.list(LC_OBJ_BLOCK)) {
        auto* b = static_cast<Block*>(bo.get());
        if (only && b != only) continue;
        for (const auto& e : b->ents)
            if (e->layer == layer && !e->has(Entity::Erased)) {
                // Each live entity on the layer is erased and announced. The call returns true
                // even when nothing matched.
                m.erase(e.get(), true);
                RaiseEntityEvent(LC_EVENT_ENTERASE, e.get());
            }
    }
    return true;
}
