/*
 * Draws numbers from one numbering slot until the duplicate check no longer finds the number for
 * this customer, code, letter and kind.
 */
#include "NumeracionCtaCte.h"

#include "DatosGenerales.h"
#include "Dialogos.h"
#include "RutinasDorselDuplicados.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasSarvelTiposComprobante.h"

#include <QDate>

namespace NumeracionCtaCte {

QString ProximoLibre(QString &clave, int &casilla, const QString &cliente, const QString &sucursal,
                     const QString &codigo, const QString &letra, const QString &tipo,
                     const QString &titulo)
{
    for (;;) {
        const QString numero = RutinasDorsel::ObtengoProximoNumero(clave, casilla, 1);
        // An empty number ends the search and goes back as the empty result, which the caller must
        // test before building a voucher.
        if (numero.isEmpty())
            return {};
        // The check needs branch and counter joined, while the caller gets the counter alone: with
        // branch 0001 and number 00000042 it looks for 000100000042 and returns 00000042.
        const QString interno = sucursal + numero;
        if (!RutinasDorsel::ControloNumeroDuplicado(QStringLiteral("C"), cliente, interno, codigo,
                                                    QString(), QString(), QString(), QDate(),
                                                    letra, tipo, false, DatosGenerales.PAIS))
            return numero;
        Dialogos::MsgBox(QStringLiteral("El número ") + letra + QLatin1Char(' ') +
                             RutinasDorsel::FormateoNumeroComprobante(interno, DatosGenerales.PAIS) +
                             QStringLiteral(" ya estaba usado: se toma el siguiente."),
                         Dialogos::Icono::Informacion, titulo);
    }
}

} // namespace NumeracionCtaCte
