#pragma once

#include "CargaOrdenImportacion.h"
#include "MenuABM.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class ClsOicabeza;

// Where every operation on an import order starts: the list of orders, its context menu and the
// action routine, apart from the widgets. The entry tabs that show and edit one order are
// reached through EntradaOrden, which the entry window implements. Deletions, approvals and
// withdrawals are each one forced transaction with their audit row inside, the row read again
// there and the write guarded by the state it requires, so that what another workstation did
// since the list showed it is never overwritten; their notices go once committed.
namespace OrdenesImportacion {

// The list's conditions, in the combo's order ("No Recepcionadas" selected on opening).
struct Condicion
{
    const char *titulo;
    const char *donde; // the statement's where part; empty for every order
};
const std::array<Condicion, 5> &Condiciones();
inline constexpr int kCondicionInicial = 2;
// The list's statement parts other than the where part and the filter.
QString SelectLista();
QString OrdenLista();

// The list's current row as the actions weigh it; no order number, no row.
struct FilaLista
{
    QString orden, secuencia, historico;
    QString aprobada; // the approving user, trimmed; empty while not approved
    bool recibida = false;
    bool Hay() const { return !orden.trimmed().isEmpty(); }
};

// Whether the version has an item with more ordered than to receive.
bool HaySaldo(const QString &orden, const QString &secuencia, const QString &historico);

// The user's bars under "OI" and the logged-in user's profile text (the name in its first 8).
struct ContextoLista
{
    QString bloqueos;
    QString usuario;
};
// The context menu: the shared menu's five items re-captioned where the list needs it, then
// the list's own ("6" the separator onwards), each enabled by the row, the user and the balance.
std::vector<MenuABM::Opcion> MenuLista(const FilaLista &fila, const ContextoLista &contexto,
                                       bool haySaldo);

// The attachments of the row's sequence, then those of the whole order number.
QString ClaveAdjuntos(const FilaLista &fila);

// Items chosen in the purchase-order selection dialog: a purchase order and its items (as the
// dialog answers them, three characters each).
struct EleccionCompra
{
    QString proveedor, numero;
    QStringList items;
    QString Texto() const;
    static QStringList ItemsDe(const QString &texto);
};

// The entry window as the actions drive it.
class EntradaOrden
{
public:
    virtual ~EntradaOrden() = default;
    // The header and the item table shown: the actions change them, then ask for them shown.
    virtual ClsOicabeza &Cabecera() = 0;
    virtual RutinasImportacion::VectorArticulos &Articulos() = 0;
    virtual void setModo(const QString &modo) = 0;
    virtual void HabilitarCampos(int modo) = 0;
    // A new order's header and tables ("N", and before loading from a purchase order).
    virtual void LimpioOrdenNueva() = 0;
    // The stored version read and shown in the detail tabs; false when it is gone.
    virtual bool MuestroOrden(const QString &orden, const QString &secuencia,
                              const QString &historico) = 0;
    // Header and tables as they now stand, shown again.
    virtual void MuestroCambios() = 0;
    // The detail tabs open for editing: focus on the issue date, or, for a new sequence or
    // version, the sequence and version fields enabled and focused.
    enum class Foco { Emision, Secuencia };
    virtual void Edito(Foco foco) = 0;
    // The working tables emptied and the 40 default concepts (the next version by balance).
    virtual void LimpiaVectores() = 0;
    virtual void FocoLista() = 0;
    // The list read again keeping its place.
    virtual void RefrescoLista() = 0;
    // The seven change marks back to 0.
    virtual void MarcasEnCero() = 0;
    // The marks of the items changed, and changed since the last costing, raised.
    virtual void ItemsCambiados() = 0;
    // The purchase-order selection dialog, opened with the supplier and order given (either may
    // be blank); nothing when cancelled.
    virtual std::optional<EleccionCompra> EligoItemsCompra(const QString &proveedor,
                                                           const QString &numero) = 0;
    virtual QString PrimerEstado() const = 0;
};

// One action on the list's current row, by its code ("N", "C", "M", "V", "E", "I", "7", "8",
// "9", "10", "12", "13"); any other code only clears the marks.
void ProcesoOperacion(const QString &codigo, const FilaLista &fila, const ContextoLista &contexto,
                      EntradaOrden &entrada);

// The writes of the actions, each its own forced transaction; whether committed (a refusal
// told). The deletion of one version requires it neither approved nor received; approval
// requires it unapproved and unreceived, withdrawal approved by `usuario` and unreceived.
bool EliminoVersion(const QString &orden, const QString &secuencia, const QString &historico);
bool EliminoOrden(const QString &orden);
bool Apruebo(const QString &orden, const QString &secuencia, const QString &historico);
bool Desapruebo(const QString &orden, const QString &secuencia, const QString &historico,
                const QString &usuario);

// The loaders behind "8", the item menu's "Cargar de Orden Compra" and "9".
void SeleccionOC(EntradaOrden &entrada);
void SeleccionItemsOC(EntradaOrden &entrada);
// The next version of the order the entry shows, by what it leaves to receive.
void AltaSaldo(EntradaOrden &entrada);

} // namespace OrdenesImportacion
