// The settings rows of an order catalog found in the company folder (a template, one an older
// version or another program wrote): one row a line, its code, a tab and its value. Whatever the
// rows hold, each value reads back within its room and the order-file fields name fields of
// the list, each once.

#include "AjustesCatalogo.h"
#include "Entrada.h"

#include <QSet>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    QList<ParametrosCatalogo::Fila> filas;
    QMap<QString, QString> porCodigo;
    const QString texto = QString::fromLatin1(Entrada::bytes(datos, largo));
    for (const QString &linea : texto.split(QLatin1Char('\n'))) {
        const QString codigo = linea.section(QLatin1Char('\t'), 0, 0);
        const QString funcion = linea.section(QLatin1Char('\t'), 1);
        filas.append({codigo, funcion});
        porCodigo.insert(codigo.trimmed().toUpper(), funcion.trimmed());
    }
    // Each value has 40 characters of room per row.
    for (const auto &[base, cuantas] : {std::pair{2, 2}, std::pair{4, 1}, std::pair{8, 4},
                                        std::pair{12, 3}, std::pair{25, 2}})
        Entrada::exijo(ParametrosCatalogo::ValorDeFilas(porCodigo, base, cuantas).size() <=
                           40 * cuantas,
                       "un valor cabe en sus filas");
    const AjustesCatalogo a = AjustesCatalogoFilas::Leo(filas);
    const int campos = static_cast<int>(AjustesCatalogoFilas::CamposArchivoPedidos().size());
    QSet<int> vistos;
    for (const int indice : a.camposArchivo) {
        Entrada::exijo(indice >= 0 && indice < campos, "un campo de la lista");
        Entrada::exijo(!vistos.contains(indice), "cada campo una vez");
        vistos.insert(indice);
    }
    Entrada::exijo(a.protocolo == QLatin1String("H") || a.protocolo == QLatin1String("F") ||
                       a.protocolo == QLatin1String("N"),
                   "un protocolo conocido");
    return 0;
}
