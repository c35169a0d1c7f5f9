/*
 * Adds to the company the values of the file that pass three checks: not there already, code
 * defined, and customer present when the code asks for one. Paso reads VALOR by code, branch and
 * number and passes each row to Importo, which checks and writes inside the callback of
 * ImportoDocumento. There, false is a failure, and true without agregado is a value left out with
 * its reason in nota. Cabecera and LineaNovedad give the listing its text.
 */
#include "ActualizacionValores.h"

#include "Conexiones.h"
#include "FilasImportadas.h"
#include "GeneracionValores.h"
#include "PasoExportacion.h"
#include "Recordset.h"
#include "TablasFilas.h"
#include "Transaccion.h"

namespace Consolidador {

PasoImportacion::Paso ActualizacionValores::Paso()
{
    Empiezo();
    PasoImportacion::Paso paso;
    paso.tablas = {QStringLiteral("VALOR")};
    paso.principal = QStringLiteral("VALOR");
    paso.orden = QStringLiteral("CODVALOR, SUCVALOR, NROVALOR");
    GeneracionValores::Etiquetas(paso);
    paso.fila = [this](const Recordset &fila, bool &detengo) { return Importo(fila, detengo); };
    return paso;
}

QString ActualizacionValores::Importo(const Recordset &fila, bool &detengo)
{
    ++m_leidos;
    const QString codigo = fila.Texto(QStringLiteral("CODVALOR")).trimmed();
    // Code, branch and number together identify a value; the same number under another branch is a
    // different one.
    const QVariantList clave = {codigo, fila.Texto(QStringLiteral("SUCVALOR")).trimmed(),
                                fila.Texto(QStringLiteral("NROVALOR")).trimmed()};
    bool alta = false;
    // The duplicate check and the write in one transaction: two workstations importing one
    // file add each value once.
    const QString novedad = ImportoDocumento(
        QStringLiteral("Valores"), alta, detengo,
        [&](Transaccion &transaccion, QString &nota, bool &agregado) {
            bool hay = false;
            if (!HayEnEmpresa(QStringLiteral("SELECT CODVALOR FROM VALOR WHERE CODVALOR=? AND "
                                             "SUCVALOR=? AND NROVALOR=?"),
                              clave, QStringLiteral("Valores"), hay))
                return false;
            if (hay) {
                nota = QStringLiteral("Alta Duplicada");
                return true;
            }
            // The definition is looked up by a fixed prefix joined to the code: code "05" asks for
            // "SI34105". A blank answer counts as a missing code.
            const QString definicion =
                RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI341") + codigo);
            if (definicion.trimmed().isEmpty()) {
                nota = QStringLiteral("Codigo Valor Inexistente");
                return true;
            }
            // A value received from a customer needs that customer.
            if (definicion.mid(15, 1) == QLatin1String("C")) {
                if (!HayEnEmpresa(QStringLiteral("SELECT NUMERO FROM CLIENTES WHERE NUMERO=?"),
                                  {fila.Texto(QStringLiteral("CTAORIGEN")).trimmed()},
                                  QStringLiteral("Valores"), hay))
                    return false;
                // hay is reused: the duplicate check left it false, and it now tells whether the
                // customer exists.
                if (!hay) {
                    nota = QStringLiteral("Cliente Inexistente");
                    return true;
                }
            }
            const QString motivo =
                EscriboEnEmpresa(QStringLiteral("VALOR"), QStringLiteral("Valores"), fila);
            bool fallo = false;
            // A refused row leaves its reason in nota and skips this value only; with fallo set
            // the answer is false.
            if (!Escrito(motivo, nota, fallo))
                return !fallo;
            if (!transaccion.commit())
                return false;
            // Raised only after the commit succeeded, so m_altas never counts a value that was not
            // kept.
            agregado = true;
            return true;
        });
    if (alta)
        ++m_altas;
    return novedad;
}

QString ActualizacionValores::Cabecera()
{
    return QStringLiteral("CV Numero         Fecha    Cliente Observaciones");
}

QString ActualizacionValores::LineaNovedad(const Recordset &fila, const QString &nota,
                                           QStringList &celdas)
{
    const QString codigo = fila.Texto(QStringLiteral("CODVALOR"));
    const QString numero =
        fila.Texto(QStringLiteral("SUCVALOR")) + fila.Texto(QStringLiteral("NROVALOR"));
    // An empty or invalid date gives an empty text here, which shortens the line.
    const QString fecha =
        fila.Fields(QStringLiteral("FECHA")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    // The first character of the account is dropped: "01234567" is listed as "1234567".
    const QString cuenta = fila.Texto(QStringLiteral("CTAORIGEN")).mid(1);
    celdas = {codigo, numero, fecha, cuenta, nota};
    // The account is cut to 7 and then padded to 7, so the note keeps its place after it; the cell
    // holds all the characters after the first.
    return codigo + QLatin1Char(' ') + numero + QLatin1Char(' ') + fecha + QLatin1Char(' ') +
           cuenta.left(7).leftJustified(7) + QLatin1Char(' ') + nota;
}

} // namespace Consolidador
