/*
 * Proposes the next number of a payment order, checks the one typed and keeps the default copies
 * of the certificates. Propongo fills a suggestion and Elijo wraps it with the typed number for a
 * later step to take, so nothing is raised here. Copies travel in three forms, the array, the
 * stored row and the dialog's text, and position i stands for the same kind in all three.
 */
#include "NumeracionOrdenPago.h"

#include "Conexiones.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "TablasFilas.h"

namespace NumeracionOrdenPago {

using namespace NumeracionSugerida;

int CasillaValida(int casilla)
{
    return casilla >= 1 && casilla <= 9 ? casilla : 1;
}

bool Propongo(const QString &codigo, const QString &sucursal, int casilla, Sugerencia &sugerencia)
{
    // A suggestion that comes back without a key is refused as well; the key is looked at only
    // after Sugiero has succeeded.
    return Sugiero(codigo, sucursal, {}, {}, CasillaValida(casilla), sugerencia) &&
           !sugerencia.clave.isEmpty();
}

bool Elijo(const Sugerencia &sugerencia, const QString &sucursal, int casilla,
           const QString &tecleado, QString &numero, Eleccion &eleccion)
{
    // Text that is no number converts to 0 and falls into the refusal below, while " 123 " gives
    // 123. `numero` is written in both cases, `eleccion` only on acceptance.
    const qint64 valor = tecleado.trimmed().toLongLong();
    numero = OchoCifras(valor);
    if (valor <= 0 || numero.isEmpty())
        return false;
    eleccion = {sugerencia.sucursal.isEmpty() ? sucursal : sugerencia.sucursal, numero, sugerencia,
                CasillaValida(casilla), valor};
    return true;
}

Copias CopiasPorDefecto(const Tipos &imprime)
{
    const QString fila = RutinasPemrin::LeoFuncionTablas(kClaveCopias);
    Copias copias{};
    // A blank or missing position converts to 0: with the row "2 3" and kinds 0, 1 and 2 printed,
    // the copies are 2, 0 and 3.
    for (int i = 0; i < kTiposCertificado; ++i)
        if (imprime[std::size_t(i)])
            copias[std::size_t(i)] = fila.mid(i, 1).toInt();
    return copias;
}

namespace {

// The defaults' row as stored; false when there is none.
bool leoFilaCopias(clsConexion &cn, QString &funcion)
{
    Recordset rst;
    if (RutinasBaseDatos::AbroRecordset(rst,
                                        QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                                        {RutinasBaseDatos::ValorTexto(kClaveCopias)},
                                        cn.TipoDeCursor, cn.UbicacionCursor, cn) == 0)
        return false;
    funcion = rst.Texto(QStringLiteral("FUNCION"));
    return true;
}

} // namespace

void GraboCopias(const Copias &copias)
{
    clsConexion &cn = Gestion();
    for (;;) {
        QString leida;
        const bool existe = leoFilaCopias(cn, leida);
        QString fila = RutinasPemrin::CompletoEspacios(leida, 100);
        bool cambia = false;
        for (int i = 0; i < kTiposCertificado; ++i) {
            const int n = copias[std::size_t(i)];
            // Each kind has one character, so only a digit from 1 to 9 that differs is written:
            // over "21", the copies 2 and 3 give "23", while 2 and 0 change nothing and send no
            // statement.
            if (n > 0 && n <= 9 && fila.mid(i, 1) != QString::number(n)) {
                fila.replace(i, 1, QString::number(n));
                cambia = true;
            }
        }
        if (!cambia)
            return;
        if (!existe) {
            RutinasPemrin::GraboFuncionTablas(kClaveCopias, fila);
            return;
        }
        // Written only over the text that was read: another workstation's change to the other
        // kinds meanwhile leaves no row to change, and is read again and kept.
        qint32 afectados = 0;
        if (!RutinasBaseDatos::EjecutoContando(
                QStringLiteral("UPDATE TABLAS SET FUNCION=? WHERE CLAVE=? AND "
                               "COALESCE(FUNCION,'')=?"),
                {fila, kClaveCopias, leida.isEmpty() ? QStringLiteral("") : leida}, cn,
                QStringLiteral("Actualiza Tablas"), afectados) ||
            afectados == 1)
            return;
    }
}

QString TextoCopias(const Copias &copias)
{
    QString texto;
    // The bound keeps one character per kind, so that CopiasDeTexto finds each kind at its own
    // position: 12 is written as 9.
    for (const int n : copias)
        texto += QString::number(qBound(0, n, 9));
    return texto;
}

Copias CopiasDeTexto(const QString &texto)
{
    Copias copias{};
    for (int i = 0; i < kTiposCertificado && i < texto.size(); ++i)
        copias[std::size_t(i)] = texto[i].isDigit() ? texto[i].digitValue() : 0;
    return copias;
}

} // namespace NumeracionOrdenPago
