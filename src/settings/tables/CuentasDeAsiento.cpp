/*
 * Converts the account of an entry-model line between its stored form, a number or a single type
 * character, and the option list and box that show it, and sets up the two-part key of such lines.
 */
#include "CuentasDeAsiento.h"

#include "ComboMultiColumna.h"
#include "EditorTablas.h"

using namespace TablasCodificadas;

namespace CuentasDeAsiento {

namespace {
const QString kCuenta = QStringLiteral("TXTNumeroCta");
const QString kTipos = QStringLiteral("/*@&");
} // namespace

std::vector<Campo> ClaveDeLinea(Familia &f, bool requerido)
{
    // The two parts of two characters make up the four: code "7" with sequence "12" gives " 712".
    f.anchoCodigo = 4;
    f.clave = {{QStringLiteral("TXTCodCon"), Normalizacion::Derecha, 2},
               {QStringLiteral("TXTSecCon"), Normalizacion::Derecha, 2}};
    return {{.nombre = QStringLiteral("TXTCodCon"),
             .etiqueta = QStringLiteral("Código"),
             .empaque = Empaque::Ninguno,
             .requerido = requerido},
            {.nombre = QStringLiteral("TXTSecCon"),
             .etiqueta = QStringLiteral("Secuencia"),
             .empaque = Empaque::Ninguno,
             .requerido = requerido}};
}

bool EsNumero(const EditorTablas &e)
{
    return e.ValorDe(kTipo).texto == QLatin1String("1");
}

void MuestroTipo(EditorTablas &e)
{
    // A stored "*" selects type "*" and empties the box; "1105" is no type character, so it
    // selects "1" and stays.
    const QString tipo = e.ValorDe(kCuenta).texto.left(1);
    const bool esTipo = !tipo.isEmpty() && kTipos.contains(tipo);
    e.PongoValor(kTipo, ValorTexto(esTipo ? tipo : QStringLiteral("1")));
    if (esTipo)
        e.PongoValor(kCuenta, ValorTexto(QString()));
}

void CompletoLinea(const EditorTablas &e, Valores &v, const QString &nombreValor)
{
    const QString tipo = v.value(kTipo).texto;
    // Type "*" is stored as "*" and eleven blanks, filling positions 1-12.
    if (tipo != QLatin1String("1"))
        v[kCuenta].texto = tipo.leftJustified(12);
    const auto *valor = e.Control<ComboMultiColumna>(QStringLiteral("COMValorCon"));
    // Only the text before the first ";" is kept; no selection stores an empty name.
    v[nombreValor].texto = valor->currentIndex() >= 0
                               ? valor->currentText().section(QLatin1Char(';'), 0, 0)
                               : QString();
}

} // namespace CuentasDeAsiento
