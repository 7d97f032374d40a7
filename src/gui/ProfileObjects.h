// The application's profile objects: the current profile, its window and the prototype,
// bound to the active drawing, with the operations of the menus "PROFILS" and "Outils".
#pragma once

#include "profile/Cprof.h"

#include <functional>
#include <memory>

class cProtoOLV;
class DocumentWindow;
class TGProf;
class QWidget;

class ProfileObjects {
public:
    /// Objects for the drawings that active gives (null without one); the window is a tool
    /// window of parent.
    ProfileObjects(std::function<DocumentWindow*()> active, QWidget* parent);
    ~ProfileObjects();

    cProf& Profil() { return m_prof; }
    TGProf& Fenetre() { return *m_fenetre; }
    /// The prototype, loaded on first use; null, the user told, when it cannot be loaded.
    cProtoOLV* Prototype();

    /// "Prototype": the description and the drawing read again, the drawing's path recorded
    /// as the profile's prototype; null, the user told, when the prototype cannot be loaded.
    cProtoOLV* OuvrePrototype();
    /// "Saisie Axe": the line entry command in the model view, else the axis table of the
    /// profile (chosen first when none is open).
    void SaisieAxe();
    /// "Ouvrir un profil".
    void Ouvrir();
    /// "Calcul" and "Gestion" (the drawing has points).
    void Calcul();
    void Gestion();
    /// "Recup profils TARVENIS": a profile number, a file, then the rows in the window.
    void ImporteTarvenis();

private:
    class Dessin;

    std::function<DocumentWindow*()> m_active;
    std::unique_ptr<Dessin> m_dessin;
    cProf m_prof;
    std::unique_ptr<cProtoOLV> m_proto;
    std::unique_ptr<TGProf> m_fenetre;
};
