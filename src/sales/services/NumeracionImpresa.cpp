/*
 * Gives a posted voucher its printed number by looping over three steps: choose a number, check it
 * for duplicates before any transaction, then hand it to NumeracionSugerida::TomoNumero with two
 * callbacks. The first callback repeats the duplicate check and the second rewrites the voucher
 * together with the caller's extra work. The outcome of the taking decides whether the loop ends
 * with the number, goes round again or stops with the voucher as it was.
 */
#include "NumeracionImpresa.h"

#include "ClsCuentaCorriente.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "Dialecto.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselDuplicados.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "clsConexion.h"

namespace NumeracionImpresa {

Renumeracion Renumero(const RegistroSpool::Clave &c, const QString &cuenta, bool confirma,
                      const PidoNumero &pido, const std::function<bool()> &ademas)
{
    // Counting from 0, the kind is at positions 15 and 16 and the counter slot at 18. The padding
    // makes the kind two characters even for a short row; a blank slot reads as 0.
    const QString codigo =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + c.codigo).leftJustified(20);
    const QString tipo = codigo.mid(15, 2);
    const int casilla = codigo.mid(18, 1).toInt();
    const QString sucursal = NumeracionSugerida::CuatroCifras(c.sucursal);
    // The second check runs only when the first finds nothing; `muestro` goes to both, true before
    // the transaction and false inside it.
    const auto duplicado = [&](const QString &numero, bool muestro) {
        return RutinasDorsel::ControloNumeroDuplicado(
                   QStringLiteral("C"), cuenta, numero, c.codigo, QString(), QString(), c.cliente,
                   QDate(), c.letra, tipo, muestro, DatosGenerales.PAIS) ||
               RutinasDorsel::ControloNumeroRealDuplicado(cuenta, numero, tipo, c.letra, muestro);
    };
    for (;;) {
        NumeracionSugerida::Eleccion eleccion;
        if (confirma) {
            // An empty `pido` yields nullopt here instead of being called, which would throw; the
            // result is then the default one, Detiene.
            const std::optional<NumeracionSugerida::Eleccion> dada =
                pido ? pido(c.codigo, tipo, c.letra, sucursal, casilla) : std::nullopt;
            if (!dada)
                return {};
            eleccion = *dada;
        } else {
            eleccion.casilla = casilla;
            eleccion.sucursal = sucursal;
            if (!NumeracionSugerida::Sugiero(tipo, sucursal, c.letra, QString(), casilla,
                                             eleccion.sugerencia) ||
                eleccion.sugerencia.numero.isEmpty())
                return {};
            eleccion.numero = eleccion.sugerencia.numero;
            eleccion.valor = eleccion.numero.toLongLong();
        }
        // The branch comes from the choice, which may differ from the voucher's own: "0003" with
        // "00001234" gives "000300001234".
        const QString numero =
            NumeracionSugerida::CuatroCifras(eleccion.sucursal) + eleccion.numero;
        // A number used is told before the transaction, which would hold the numbering row
        // while the user reads; under its lock it is only checked again.
        if (duplicado(numero, true)) {
            if (confirma)
                continue;
            return {};
        }
        // Set inside the callback, so that after a failed taking a voucher row not found (Ausente)
        // can be told from a statement that failed (Detiene). Both make the callback return false.
        bool ausente = false;
        const NumeracionSugerida::Toma toma = NumeracionSugerida::TomoNumero(
            eleccion, [&] { return duplicado(numero, false); },
            [&] {
                // The voucher's row held first: of two renumberings of one voucher the second
                // finds it renumbered and leaves it.
                Recordset fila;
                if (!RutinasBaseDatos::AbroRecordset(
                        fila,
                        QStringLiteral("SELECT NROINTERNO FROM CTACLICOMP WHERE CLIENTE=? AND "
                                       "NROINTERNO=? AND CODIGO=?") +
                            Dialecto::Bloqueando(ConexionGestion->TipoDeBase),
                        {cuenta, c.interno, c.codigo}, 0, 0, *ConexionGestion))
                    return false;
                ausente = fila.Eof();
                ClsCtaclicomp comprobante;
                comprobante.setConexionActiva(*ConexionGestion);
                // The order matters: `ademas` runs only once the renumbering has succeeded, and
                // its false fails the taking too. An empty one counts as done.
                return !ausente &&
                       comprobante.ActualizaNroreal(cuenta, c.interno, c.codigo, numero,
                                                    QString()) &&
                       (!ademas || ademas());
            });
        switch (toma) {
        case NumeracionSugerida::Toma::Tomado:
            return {Fin::Hecho, numero};
        // The number was lost between the choice and the lock, so a new one is chosen. Without
        // `confirma`, a suggestion still in use is then told by the check before the transaction
        // and ends the loop.
        case NumeracionSugerida::Toma::Cambiado:
        case NumeracionSugerida::Toma::Duplicado:
            continue;
        case NumeracionSugerida::Toma::Falla:
            break;
        }
        return {ausente ? Fin::Ausente : Fin::Detiene, {}};
    }
}

} // namespace NumeracionImpresa
