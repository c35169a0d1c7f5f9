/*
 * Builds the 40 expense concepts in two passes, first the defaults for each position and then the
 * stored legends over the descriptions, so a concept without a legend keeps its default name.
 */
#include "GastosImportacion.h"

#include "ConsultaGestion.h"
#include "Dialecto.h"
#include "Recordset.h"

namespace RutinasImportacion {

VectorGastos CargoGastosImportacion()
{
    static const char *const kNombres[] = {
        "FOB/CIF",          "FLETE",        "SEGURO",   "DERECHO",       "ESTADISTICAS",
        "OTROS GRAVAMENES", "CONTENEDOR",   "PUERTO",   "GASTOS VARIOS", "HONORARIOS",
        "GASTOS BANCARIOS", "OTROS GASTOS", "INTERESES"};
    VectorGastos gastos(kConceptos);
    for (int i = 0; i < kConceptos; ++i) {
        GastoImportacion &g = gastos[static_cast<std::size_t>(i)];
        g.item = QString::number(i + 1).rightJustified(2, u'0');
        // The 13 names serve "01" to "13"; from i = 13, concept "14", the general name applies.
        g.descripcion = i < static_cast<int>(std::size(kNombres))
                            ? QString::fromLatin1(kNombres[i])
                            : QStringLiteral("GASTOS ADICIONALES");
    }
    // Replaces the struct's default base "1", because this concept is the value itself and is not
    // spread.
    gastos[0].atributo = QStringLiteral("0");
    gastos[0].porcentaje = 100;
    Recordset rst;
    RutinasBaseDatos::AbroRecordsetGestion(
        rst,
        QStringLiteral("SELECT CLAVE, FUNCION FROM TABLAS WHERE CLAVE LIKE ?") +
            QLatin1String(Dialecto::kEscapeLike) + QStringLiteral(" ORDER BY CLAVE"),
        {Dialecto::PrefijoLike(QStringLiteral("SI691"))});
    for (; !rst.Eof(); rst.MoveNext()) {
        bool numero = false;
        // Key "SI69114" gives 14 and renames gastos[13]; "SI69100", "SI69141" or a suffix that is
        // no number is skipped, which keeps the index inside the vector.
        const int concepto = rst.Texto(QStringLiteral("CLAVE")).trimmed().mid(5, 2).toInt(&numero);
        if (numero && concepto >= 1 && concepto <= kConceptos)
            gastos[static_cast<std::size_t>(concepto - 1)].descripcion =
                rst.Texto(QStringLiteral("FUNCION")).left(20).trimmed();
    }
    return gastos;
}

} // namespace RutinasImportacion
