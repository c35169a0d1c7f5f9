/*
 * Proposes a payment order's number, settles the one the user typed, and keeps the certificate
 * copies as one digit per type in a stored table row. Propongo() fills the suggestion that
 * Acepto() later raises to the typed value; a refusal there proposes again, so the caller can ask
 * once more.
 */
#include "NumeracionOrdenPago.h"

#include "TablasFilas.h"

namespace NumeracionOrdenPago {

using namespace NumeracionSugerida;

int CasillaValida(int casilla)
{
    return casilla >= 1 && casilla <= 9 ? casilla : 1;
}

bool Propongo(const QString &codigo, const QString &sucursal, int casilla, Sugerencia &sugerencia)
{
    return Sugiero(codigo, sucursal, {}, {}, CasillaValida(casilla), sugerencia) &&
           !sugerencia.clave.isEmpty();
}

Aceptacion Acepto(Sugerencia &sugerencia, const QString &codigo, int casilla,
                  const QString &tecleado, QString &numero)
{
    const qint64 valor = tecleado.trimmed().toLongLong();
    numero = OchoCifras(valor);
    // Text that is no number converts to 0 and is refused here, before the counter is touched.
    if (valor <= 0 || numero.isEmpty())
        return Aceptacion::NumeroCero;
    casilla = CasillaValida(casilla);
    switch (Elevo(sugerencia, casilla, valor, false)) {
    case Elevacion::Elevado:
    case Elevacion::SinCambio:
        return Aceptacion::Aceptada;
    case Elevacion::Conflicto:
    case Elevacion::Falla:
        break;
    }
    // After a conflict or a failure the suggestion is read afresh for the same branch.
    Propongo(codigo, sugerencia.sucursal, casilla, sugerencia);
    return Aceptacion::OtraVez;
}

Copias CopiasPorDefecto(const Tipos &imprime)
{
    const QString fila = RutinasPemrin::LeoFuncionTablas(kClaveCopias);
    Copias copias{};
    // Position i holds type i's digit: "3 1" gives 3, 0, 1, as a blank converts to 0. Types not
    // printed stay at 0.
    for (int i = 0; i < kTiposCertificado; ++i)
        if (imprime[std::size_t(i)])
            copias[std::size_t(i)] = fila.mid(i, 1).toInt();
    return copias;
}

void GraboCopias(const Copias &copias)
{
    QString fila = RutinasPemrin::LeoFuncionTablas(kClaveCopias);
    if (fila.isEmpty())
        fila = QString(100, QLatin1Char(' '));
    bool cambia = false;
    for (int i = 0; i < kTiposCertificado; ++i) {
        const int n = copias[std::size_t(i)];
        // A count outside 1 to 9 leaves the stored digit standing, so 0 never erases an earlier
        // choice.
        if (n > 0 && n <= 9 && fila.mid(i, 1) != QString::number(n)) {
            fila.replace(i, 1, QString::number(n));
            cambia = true;
        }
    }
    if (cambia)
        RutinasPemrin::GraboFuncionTablas(kClaveCopias, fila);
}

QString TextoCopias(const Copias &copias)
{
    QString texto;
    for (const int n : copias)
        texto += QString::number(qBound(0, n, 9));
    return texto;
}

} // namespace NumeracionOrdenPago
