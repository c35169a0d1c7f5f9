// The four withholding lists: any input, read as each list, is refused or taken without harm;
// what a list takes keeps its shape (11-digit keys, a period's last day), and the VAT exclusion
// file is searched for keys of its own and for the two ends.

#include "Entrada.h"
#include "PadronesRetencion.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    namespace PR = PadronesRetencion;
    const QByteArray entrada = Entrada::bytes(datos, largo).toByteArray();
    PR::Fallo fallo;

    PR::ListaGanancias ganancias;
    if (PR::LeoListaGanancias(entrada, ganancias, fallo) == PR::Rechazo::Ninguno)
        for (auto it = ganancias.cbegin(); it != ganancias.cend(); ++it)
            Entrada::exijo(it.key().size() == 11, "claves de once digitos");
    else
        Entrada::exijo(ganancias.isEmpty(), "una lista rechazada no deja nada");

    QStringList agentes;
    if (PR::LeoListaAgentes(entrada, agentes) != PR::Rechazo::Ninguno)
        Entrada::exijo(agentes.isEmpty(), "una lista rechazada no deja nada");

    std::vector<PR::LineaRegimen> regimenes;
    if (PR::LeoListaRegimenes(entrada, regimenes, fallo) == PR::Rechazo::Ninguno)
        for (const PR::LineaRegimen &l : regimenes)
            Entrada::exijo(l.vencimiento.isValid() && l.vencimiento.addDays(1).day() == 1,
                           "el vencimiento es el ultimo dia de un mes");
    else
        Entrada::exijo(regimenes.empty(), "una lista rechazada no deja nada");

    QByteArray copia = entrada;
    QBuffer archivo(&copia);
    archivo.open(QIODevice::ReadOnly);
    PR::ListaExclusionIva iva(archivo);
    const QString propia = PR::ClaveCuit(QString::fromLatin1(entrada.mid(1, 11)));
    for (const QString &clave :
         {propia, QStringLiteral("00000000000"), QStringLiteral("99999999999")})
        iva.Busco(clave);
    return 0;
}
