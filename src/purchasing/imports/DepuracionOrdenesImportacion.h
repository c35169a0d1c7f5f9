#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The purge of import orders, without its window: every version whose header falls within the
// ranges of numbers, issue dates and states (only the received ones, only the unreceived ones
// or both) goes with its items, containers and expenses, in one real transaction that reads and
// holds the versions it deletes, so that a failure or a confirmed cancel leaves every order in
// place and a version another workstation is saving is never deleted under it. The notice mail
// goes only once committed.
namespace DepuracionOrdenesImportacion {

inline const QString kTitulo = QStringLiteral("Depuración de Ordenes de Importación");

struct Pedido
{
    QString desdeNumero; // blank: no lower bound
    QString hastaNumero; // blank: no upper bound
    QDate desdeFecha, hastaFecha;
    QString desdeEstado, hastaEstado;
    QString condicion; // "R" received, "N" not received, "A" both
};

// The bounds as the run compares them: a number left-padded with zeros to its 8 digits, so that
// "123" is order 00000123; a blank "from" stays blank, a blank "to" is "zzzzzzzz".
QString DesdeNumero(const QString &desde);
QString HastaNumero(const QString &hasta);
// The text of the purge's notice.
QString TextoAviso(const Pedido &p);

struct Avance
{
    // The version in process, "number / sequence / version".
    std::function<void(const QString &version)> muestro;
    std::function<bool()> cancelacionPedida;
};

// The run, ending with "Proceso Terminado" or "Proceso Interrumpido"; true once committed.
// `depuradas` counts the versions deleted.
bool DepuroOrdenes(const Pedido &p, const Avance &avance = {}, int *depuradas = nullptr);

} // namespace DepuracionOrdenesImportacion
