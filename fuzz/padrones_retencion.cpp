// The four withholding lists: any input, read as each list from its device, is refused or taken
// without harm; what a list takes keeps its shape (11-digit keys, percentages of 0 to 100, real
// expiries, a period's last day), keeping some CUITs only keeps a part of the whole, and the VAT
// exclusion file is searched for keys of its own and for the two ends.

#include "Entrada.h"
#include "PadronesRetencion.h"

#include <QBuffer>

#include <algorithm>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    namespace PR = PadronesRetencion;
    QByteArray entrada = Entrada::bytes(datos, largo).toByteArray();
    QBuffer archivo(&entrada);
    archivo.open(QIODevice::ReadOnly);
    PR::Fallo fallo;

    PR::ListaGanancias ganancias;
    const PR::Rechazo entera = PR::LeoListaGanancias(archivo, ganancias, fallo);
    if (entera == PR::Rechazo::Ninguno)
        for (auto it = ganancias.cbegin(); it != ganancias.cend(); ++it) {
            Entrada::exijo(it.key().size() == 11, "claves de once digitos");
            Entrada::exijo(it->porcentaje >= 0 && it->porcentaje <= 100,
                           "un porcentaje de 0 a 100");
            Entrada::exijo(it->fechaTexto.isEmpty() || it->vencimiento.isValid(),
                           "un vencimiento escrito es un dia del calendario");
        }
    else
        Entrada::exijo(ganancias.isEmpty(), "una lista rechazada no deja nada");
    // Keeping only some CUITs keeps a part of what the whole reading keeps, and refuses alike.
    archivo.seek(0);
    PR::ListaGanancias pares;
    const PR::Rechazo conFiltro =
        PR::LeoListaGanancias(archivo, pares, fallo, [](const QString &clave) {
            return (clave.back().digitValue() & 1) == 0;
        });
    Entrada::exijo(conFiltro == entera, "el filtro no cambia si la lista se toma");
    for (auto it = pares.cbegin(); it != pares.cend(); ++it)
        Entrada::exijo(ganancias.value(it.key()).porcentaje == it->porcentaje,
                       "lo filtrado es lo que la lectura entera toma");

    archivo.seek(0);
    int agentes = 0;
    if (PR::LeoListaAgentes(
            archivo,
            [&agentes](const QString &cuit) {
                Entrada::exijo(cuit.size() == 11 &&
                                   std::all_of(cuit.cbegin(), cuit.cend(),
                                               [](QChar c) { return c.isDigit(); }),
                               "un agente tiene su C.U.I.T. de once digitos");
                ++agentes;
                return true;
            },
            fallo) == PR::Rechazo::Vacio)
        Entrada::exijo(agentes == 0, "una lista vacia no da agentes");

    archivo.seek(0);
    PR::LeoListaRegimenes(
        archivo,
        [](const PR::LineaRegimen &l) {
            Entrada::exijo(l.vencimiento.isValid() && l.vencimiento.addDays(1).day() == 1,
                           "el vencimiento es el ultimo dia de un mes");
            return true;
        },
        fallo);

    QByteArray copia = entrada;
    QBuffer registros(&copia);
    registros.open(QIODevice::ReadOnly);
    PR::ListaExclusionIva iva(registros);
    const QString propia = PR::ClaveCuit(QString::fromLatin1(entrada.mid(1, 11)));
    for (const QString &clave :
         {propia, QStringLiteral("00000000000"), QStringLiteral("99999999999")})
        iva.Busco(clave);
    // A list the check takes whole is in CUIT order: the halving finds each record's own CUIT.
    const LineasDanadas danadas = iva.Reviso();
    Entrada::exijo(danadas.Cantidad() >= danadas.Nombradas().size(),
                   "cada registro dañado contado");
    if (!danadas.Hay())
        for (qint64 n = 0; n < iva.Registros() && n < 16; ++n)
            Entrada::exijo(iva.Busco(QString::fromLatin1(entrada.mid(
                                         n * PR::ListaExclusionIva::kLargoRegistro + 1, 11)))
                               .has_value(),
                           "una lista en orden halla sus propios C.U.I.T.");
    return 0;
}
