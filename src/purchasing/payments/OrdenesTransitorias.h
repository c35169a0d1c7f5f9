#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

#include <array>

class ClsOpcabeza;
struct EstadoOrdenPago;

// What the payment-order window does to a transitory order from its list, without a window:
// which actions its menu offers, whether an order may be opened for a change, and the approval,
// disapproval and deletion, each in one transaction with its audit row, the mails of an approval
// sent only once it is committed.
namespace OrdenesTransitorias {

inline const QString kTitulo = QStringLiteral("Ordenes de Pago Transitorias");

// The approval columns of the order the list has selected, trimmed.
struct Aprobacion
{
    QString usuario1;
    QString usuario2;
    QString usuario3;
    QString autorizada;
};

struct ItemMenu
{
    QString titulo;
    QString codigo; // empty for a separator
    bool habilitado = false;
};

// The fifteen items of the actions menu, enabled by the options and the order selected.
std::array<ItemMenu, 15> MenuAcciones(bool hayFila, const Aprobacion &aprobacion,
                                      const EstadoOrdenPago &estado);

// Whether an order approved at any level may be opened for a change: never, whoever asks and
// however (the menu, Enter, a double click), after telling the user why.
bool PuedeModificar(const Aprobacion &aprobacion);

enum class Resultado {
    Hecho,
    Barrada,  // the user may not do it (already told)
    Cambiada, // the order is no longer in the state the action needs (already told)
    Cancelada,
    Fallo // a statement failed (already shown); nothing was written
};

// The approval codes: "I", "7", "9" approve levels 1, 2, 3; "6", "8", "10" disapprove them.
bool EsAprobacion(const QString &codigo);
bool EsDesaprobacion(const QString &codigo);

// The statement of an approval code for the user and the day: its assignments, climbing
// through the higher levels or descending through the lower ones the user is not barred from,
// and the state the order must still be in, so that two workstations acting on one order at
// once never leave a level given above one cleared. Empty for any other code.
struct Sentencia
{
    QString texto;
    QVariantList valores;
};
Sentencia SentenciaAprobacion(const QString &codigo, const EstadoOrdenPago &estado,
                              const QString &proveedor, const QString &numero, const QDate &hoy);

// Approves or disapproves after the question, re-checking the user's right: the statement, its
// audit row ("PT": "1", "2", "3" or "S") and, after the commit, the mail of the level named.
Resultado Apruebo(const QString &codigo, const QString &proveedor, const QString &numero,
                  const EstadoOrdenPago &estado);

// Deletes a transitory order after the question: refused while approved at any level, or when
// another workstation deleted or approved it meanwhile.
Resultado Elimino(ClsOpcabeza &cabeza, const QString &proveedor, const QString &numero,
                  const EstadoOrdenPago &estado);

} // namespace OrdenesTransitorias
