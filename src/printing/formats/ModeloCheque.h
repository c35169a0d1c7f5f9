#pragma once

#include "ModeloFormato.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A cheque print format (model) as its designer edits it: five rows of the coded table,
// "SI741" + the model's three-character code + "00" to "04", which give each printable field
// of a cheque and its stub a fixed slot (a column in row 00, a line and some widths in row 01,
// the sheet settings in row 02, six literal texts in rows 03 and 04).
namespace DisenoCheque {

inline constexpr int kLineas = 24;
inline constexpr int kLiterales = 6;
inline constexpr int kFilas = 5;

// The code as stored: padded with zeros on the left to 3 characters, the last 3 of a longer
// one; empty for a blank one.
QString CodigoModelo(const QString &tipeado);
QString Prefijo(const QString &codigo);

// A model listed: its code and description.
struct Listado
{
    QString codigo;
    QString descripcion;
};
QList<Listado> ListoModelos();
bool ExisteModelo(const QString &codigo);
// Deletes every row of the model in one transaction.
bool EliminoModelo(const QString &codigo, const QString &titulo);

class ModeloCheque final
{
public:
    ModeloCheque();

    // Entry 0 is the hand-off slot of the element dialog; every entry is of kind "CH" and
    // section "C".
    QList<DisenoFormato::ElementoFormato> Elementos;

    // A new model: no field and no row texts.
    void BlanqueoVector();
    // The entry's index in the first free slot; 0 with the message when the table is full.
    int CreaCampo(const DisenoFormato::ElementoFormato &elemento, QString &error);
    void EliminoCampo(int indice);
    // A field from a catalogue entry at the point; a literal is 20 columns wide.
    static DisenoFormato::ElementoFormato CampoDelCatalogo(const QString &entrada, int linea,
                                                           int columna);

    // Reads the model's rows into placed fields; the overlap messages, in order.
    QStringList Cargo(const QString &codigo);

    // The first placed field that cannot be saved.
    std::optional<DisenoFormato::Rechazo> Controles() const;
    std::optional<QString> ControlDesplazar(DisenoFormato::Direccion direccion) const;
    void Desplazar(DisenoFormato::Direccion direccion);

    // The five rows as the save writes them, right-trimmed: every slot reset, then each placed
    // field written in creation order; row 02 keeps its sheet settings.
    std::array<QString, kFilas> FilasAGrabar(const QString &descripcion) const;
    // Writes the five rows all or none: another workstation's change of a row written refuses
    // it, except for the sheet settings of row 02, which stay as that workstation left them.
    bool Grabo(const QString &codigo, const QString &descripcion, const QString &titulo);

private:
    QString m_codigoLeido;
    std::array<QString, kFilas> m_filas; // as read, blank-padded; empty when missing
};

} // namespace DisenoCheque
