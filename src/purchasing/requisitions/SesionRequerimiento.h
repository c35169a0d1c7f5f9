#pragma once

#include "ArregloLineas.h"
#include "ClsReqcabeza.h"
#include "FilasHijas.h"
#include "GrabacionRegistro.h"
#include "ModificacionesTextos.h"

#include <QString>

// One requisition in the entry panel apart from any widget: its header, the hundred rows of
// items (row n holds item n + 1, the last row item "00"), the number a new one takes, its save
// and the deletions that are stored at once.
namespace Requerimientos {

extern const QString kTitulo;

// The items table's columns.
enum Columna {
    kItem,
    kArticulo,
    kDescripcion,
    kDesAdic,
    kPresentacion,
    kBultos,
    kCantidad,
    kVencimiento,
    kProveedor,
    kRazonSocial,
    kSector,
    kComprador,
    kSolicitante,
    kImputacion,
    kCCostos,
    kANegocio,
    // The installation's own: GISP's capital good and AFE; ZAPU's internal order note in the
    // first.
    kPropia1,
    kPropia2,
    kColumnas
};
// How many of the own columns the installation keeps: 2 in GISP, 1 in ZAPU, else none.
int ColumnasPropias();
constexpr int kFilas = 100;

QString ItemDeFila(int fila);
// -1 for a text that is no item.
int FilaDeItem(const QString &item);

class SesionRequerimiento
{
public:
    SesionRequerimiento();

    ClsReqcabeza cabeza;
    ArregloLineas items;
    int ultimaFila = -1;
    bool itemsCambiados = false;
    // Who raised the requisition, as its print names them: the logged-in user for a new one,
    // the header's user for one loaded.
    QString creador;

    // Approved at either level: the items are restricted, none is added or deleted.
    bool Aprobado() const;
    bool PuedoAgregar() const { return !Aprobado() && ultimaFila < kFilas - 1; }

    void Limpio();
    // The header read by the caller (its creator with it), its items as the database holds
    // them now.
    void MuestroItems();
    // Installation SULD: the extra description lines of the row's item, as loaded with the
    // items or kept after its dialog; and those the dialog left, kept and written at once.
    TextosItem TextosDeFila(int fila) const;
    bool GraboTextos(int fila, const TextosItem &textos);
    // A new requisition: the next number of the branch's numbering row not used by the
    // department, the header stored with the user as creator, and audited.
    bool TomoNumero(const QString &departamento);
    // The header's changes (not for a new one) and the items the window changed, in one save;
    // another workstation's change to what this window changed refuses it, keeping the entry.
    GrabacionRegistro::Resultado Grabo(bool nuevo);
    // Installation GISP keeps inventory and non-inventory articles apart: false when the
    // article's inventory mark differs from that of the first other row whose article exists
    // and has one.
    bool InventarioCompatible(int fila, const QString &articulo) const;
    // The row's item, its supplier lines and its audit row, in one transaction.
    bool EliminoItem(int fila);
    // Cancelling a new requisition: its header goes again (the number stays used).
    bool EliminoNuevo();

private:
    QList<FilasHijas::Fila> filasDeItems();
    FilasHijas m_leidas;
};

// The requisition, its items and supplier lines, inside the caller's transaction.
bool EliminoRequerimiento(const QString &departamento, const QString &numero);
// Inside the caller's transaction, before a deletion: the header held, true while it exists and
// neither level approved it (the list the user chose from may be older than that).
bool SinAprobar(const QString &departamento, const QString &numero);

} // namespace Requerimientos
