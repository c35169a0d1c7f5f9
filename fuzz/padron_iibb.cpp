// The two gross-income registries: any input, read as the province's file of fixed lines and as
// the City's ";" file, is searched or read without harm; the province file finds the keys of
// its own records when they are in order and never answers a key it does not hold, its check
// names the lines that do not read, and the City file keeps only 11-digit keys with fields at
// their widths and names each line it refused.

#include "Entrada.h"
#include "PadronIIBB.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Entrada::preparo(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t largo)
{
    QByteArray entrada = Entrada::bytes(datos, largo).toByteArray();
    QBuffer archivo(&entrada);
    archivo.open(QIODevice::ReadOnly);

    PadronIIBB::Provincia provincia(archivo);
    QByteArray anterior;
    bool ordenado = true;
    for (qint64 n = 0; n < provincia.Registros() && n < 64; ++n) {
        const QByteArray cuit = entrada.mid(n * PadronIIBB::Provincia::kLargoRegistro + 27, 11);
        ordenado = ordenado && cuit.size() == 11 && anterior < cuit;
        anterior = cuit;
    }
    for (qint64 n = 0; n < provincia.Registros() && n < 64; ++n) {
        const QByteArray cuit = entrada.mid(n * PadronIIBB::Provincia::kLargoRegistro + 27, 11);
        const auto t = provincia.Busco(QString::fromLatin1(cuit));
        if (ordenado && provincia.Registros() <= 64)
            Entrada::exijo(t.has_value(), "un archivo ordenado halla sus propias claves");
        if (t) {
            Entrada::exijo(t->tipoContribuyente.size() == 1, "el tipo a su ancho");
            Entrada::exijo(t->alicuotaPercepcion.size() == 4, "la alicuota a su ancho");
        }
    }
    for (const char *clave : {"00000000000", "99999999999"})
        if (const auto t = provincia.Busco(QLatin1String(clave)))
            Entrada::exijo(entrada.contains(clave), "solo se halla una clave que esta");

    archivo.seek(0);
    const PadronIIBB::Ciudad ciudad = PadronIIBB::LeoCiudad(archivo);
    for (auto it = ciudad.contribuyentes.cbegin(); it != ciudad.contribuyentes.cend(); ++it) {
        Entrada::exijo(it.key().size() == 11, "claves de once digitos");
        Entrada::exijo(it->marcaIncorporacion.size() == 1 && it->alicuotaRetencion.size() == 4,
                       "los campos a su ancho");
        Entrada::exijo(ciudad.Busco(it.key()).has_value(), "cada clave se halla");
    }
    for (const auto &[linea, motivo] : ciudad.danadas.Nombradas())
        Entrada::exijo(linea >= 1 && !motivo.isEmpty(), "cada linea danada con su numero y motivo");
    archivo.seek(0);
    const LineasDanadas provinciaDanada = PadronIIBB::RevisoProvincia(archivo);
    Entrada::exijo(provinciaDanada.Cantidad() >= provinciaDanada.Nombradas().size(),
                   "las lineas danadas se cuentan todas");
    return 0;
}
