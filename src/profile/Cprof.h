// The longitudinal profile: its rows in ascending distance, its header values, its file,
// the TARVENIS import and the opening of a drawing's profiles.
#pragma once

#include "CprofNoeuds.h"
#include "CprofValeurs.h"
#include "ProfileSurroundings.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

/// Point type codes of a profile row.
enum TypePoint {
    tpPC = 0,            ///< change of comparison plane; the altitude is the new plane's
    tpAxe = 1,           ///< ground point on the axis
    tpAngle = 2,         ///< angle point, a vertex of the axis
    tpPylone = 3,        ///< pylon foot
    tpAuDessus = 4,      ///< point above the ground, overflown by the line
    tpBandePlani = 5,    ///< plan-band point, shown by its offset
    tpAccrBas = 6,       ///< lower attachment on a pylon
    tpContreProfil = 7,  ///< side-profile point
    tpAccrPylone = 8,    ///< attachment on a pylon
    tpSommetPyl = 9,     ///< pylon top
    tpBordRoute = 21,
    tpCloture = 22,
    tpHaie = 23,  ///< hedge, 2 m high
    tpLimite = 24,
};

/// Result of cProf::Lit.
enum class LitResultat : int { Lu = 0, Absent = 1, Vide = 2, PasUnProfil = 3 };
/// What cProf::Lit reads: the whole file, or its header alone (up to the "PROFIL :" line)
/// for a profile whose rows are about to be replaced.
enum class LitPartie : int { Tout, Entete };
/// Result of cProf::ImporteTarvenis.
enum class ImportResultat : int { Lu = 0, Absent = 1, PasUnProfil = 2, ErreurLecture = 3 };
/// What cProf::Montre shows: the "Gestion" tab (also for any other number), the "Calcul
/// profil" tab or the "Visualisation" tab, each after a choice of profile.
enum class ModeMontre : int { Gestion = 1, Calcul = 2, Visualisation = 3 };

/// The message telling the user why the profile file path could not be read.
QString MessageLecture(LitResultat result, const QString& path);

/// The label of a type code as the profile window lists it ("3 - Pylone"), or
/// "** inconnu " for a code that is not used.
QString LibelleType(int type);
/// The labels of every used type code, in list order.
const QStringList& LibellesTypes();
/// True for the types whose rows make the ground line: axis points, supports and the
/// ground features (road edges, fences, hedges, limits).
bool SurTerrain(int type);

/// One row of a profile.
struct cLProf {
    QString Nom;          ///< point number; empty for a plane change
    double Distance = 0;  ///< cumulative distance along the axis, m
    double Altitude = 0;  ///< m; 0 and 9999.999 mean no altitude
    int Type = tpPC;
    QString Code2, Code3;
    double EcartAngle = 0;  ///< the vertex angle in grads for type 2, else the signed offset, m
    QString Commentaire;
    cDProf* Noeud = nullptr;   ///< first drawing node
    cDProf* Noeud2 = nullptr;  ///< second drawing node (inner angle, row before a plane change)
};

/// The profile file of profile n of the drawing file drawingPath: its extension replaced by
/// ".P" and n on at least two digits (ligne.lcd, 3 -> ligne.P03).
QString FichierProfil(const QString& drawingPath, int n);

/// The value of header key (upper case) of a profile file, read without loading it: the text
/// after the first ":" of the last line with that key. Empty when the file is missing, empty
/// or not a profile file.
QString LitCle(const QString& path, const QString& key);

/// The current profile: rows kept in ascending Distance, equal distances in insertion order.
class cProf {
public:
    QString Nom;     ///< dossier number of the drawing the profile belongs to (Ouvre)
    int Numero = 0;  ///< profile number, 1 to 99
    QString Fic;     ///< full path of the profile file
    QString Proto;   ///< prototype used for the drawing
    QString Libelle;
    QString Dessin;              ///< drawing name recorded with the profile, kept as read
    double Format = 0;           ///< page height, cm
    EngineHandle Axe = nullptr;  ///< the axis polyline, whose entity key is Numero
    cLDProf Noeuds;
    ValeursDessin Valeurs;  ///< scale and layout of the sheet (InitDessin)

    cProf();
    ~cProf();
    cProf(const cProf&) = delete;
    cProf& operator=(const cProf&) = delete;

    // Rows ------------------------------------------------------------------------------

    int Count() const { return int(m_lignes.size()); }
    /// Row i; out of range, a blank row (empty texts, type -1, zeros).
    const cLProf& Ligne(int i) const;
    /// Row i for editing; null out of range.
    cLProf* At(int i);
    /// Inserts the row before the first row of strictly greater distance; returns its index.
    int Ajoute(std::unique_ptr<cLProf> row);
    /// Builds a row with empty codes and comment, adds it and returns it.
    cLProf* Ajoute(const QString& nom, int type, double ecartAngle, double altitude,
                   double distance);
    /// Frees every row and every drawing node.
    void Vide();
    /// Replaces the rows by rows, ordered as adding them one by one would.
    void PrendLignes(std::vector<std::unique_ptr<cLProf>> rows);
    /// Removes and frees every row of that type; returns how many went.
    int RetireType(int type);

    /// Number of rows of type 2.
    int NbAngles() const;
    /// Index of the first row of type 2 after row i, or -1.
    int AngleSuivant(int i) const;
    /// Distance of the first row that is not a plane change, or 0.
    double PremiereDistance() const;
    /// Distance of the last row, or 0 for an empty profile.
    double DerniereDistance() const;
    /// Index of the first row at distance d or beyond; Count() when there is none.
    int IndexDistance(double d) const;

    // Files -----------------------------------------------------------------------------

    /// Reads Fic (or its header alone) into the emptied profile, and tells the listeners.
    /// Shows no message.
    LitResultat Lit(LitPartie partie = LitPartie::Tout);
    /// Writes the profile to Fic, replacing the file atomically. False, after telling the
    /// user, when the file cannot be written.
    bool Ecrit();
    /// Reads a TARVENIS profile file into the emptied profile; the user is told of each
    /// failure and the profile stays empty.
    ImportResultat ImporteTarvenis(const QString& path);

    // Listeners -------------------------------------------------------------------------

    /// Calls listener whenever the rows and header values were replaced as a whole (a file
    /// read, a computation); returns the key that stops it.
    int Ecoute(std::function<void()> listener);
    void Oublie(int key);
    /// Tells every listener that the profile was replaced.
    void Signale() const;

    // Opening ---------------------------------------------------------------------------

    /// The window the profile drives; none in batch use.
    void SetFenetre(ProfileWindow* window) { m_fenetre = window; }
    ProfileWindow* Fenetre() const { return m_fenetre; }
    /// How the profile finds the current drawing (null when there is none).
    void SetDessinCourant(std::function<ProfileDrawing*()> current) {
        m_dessinCourant = std::move(current);
    }

    /// Opens profile n of the current drawing, creating its file when missing, and shows the
    /// window when show is set. False without a current drawing, when the file cannot be
    /// written, or when it exists but is not a profile file: then the user is told, the file
    /// is left as it was and the profile is closed (Fic empty).
    bool Ouvre(int n, bool show);
    /// Takes as axis the polyline of the current drawing whose key is Numero, if any.
    void RetrouveAxe();
    /// Lets the user choose a profile in the selection dialog and opens it: 1, or 0 when
    /// cancelled or when the number is not one of 1 to 99.
    int Choisit(bool show = true);
    /// Shows the window on the tab of mode, after a choice of profile ("Gestion" chooses only
    /// when no profile is open).
    void Montre(ModeMontre mode);
    /// Asks whether to save the edited table of the open profile: false when the user
    /// cancelled or the save failed.
    bool ProposeEnregistrement();

private:
    ProfileDrawing* DessinCourant() const;

    std::vector<std::unique_ptr<cLProf>> m_lignes;
    std::vector<std::pair<int, std::function<void()>>> m_ecoutes;
    int m_derniereEcoute = 0;
    ProfileWindow* m_fenetre = nullptr;
    std::function<ProfileDrawing*()> m_dessinCourant;
};
