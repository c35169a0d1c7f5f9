#include "ClsItitems.h"

#include "DescripcionTabla.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;

std::vector<Campo> camposItitems()
{
    std::vector<Campo> c{{QStringLiteral("FECEMISION"), T::Fecha, 0, true},
                         {QStringLiteral("CODMOV"), T::Texto, 2, true},
                         {QStringLiteral("NROCOMP"), T::Texto, 12, true},
                         {QStringLiteral("LETRA"), T::Texto, 1, true},
                         {QStringLiteral("ITEM"), T::Texto, 4, true},
                         {QStringLiteral("ARTICULO"), T::Texto, 20},
                         {QStringLiteral("DESCART"), T::Texto, 50},
                         {QStringLiteral("REGISTRO"), T::Texto, 2},
                         {QStringLiteral("DESPACHO"), T::Texto, 12},
                         {QStringLiteral("PARTIDA"), T::Texto, 12},
                         {QStringLiteral("SIGNO"), T::Doble},
                         {QStringLiteral("ES"), T::Texto, 1},
                         {QStringLiteral("UNIDADES"), T::Doble},
                         {QStringLiteral("PIEZAS"), T::Doble},
                         {QStringLiteral("BULTOS"), T::Doble}};
    DescripcionTabla::AgregoNumerados(c, "CANTALLE", 0, 14, 2, T::Doble);
    for (const char *texto : {"LISTAPRE", "PRESENTA", "FILLER", "OPERACION", "TASA"})
        c.push_back({QString::fromLatin1(texto), T::Texto, 20});
    c.push_back({QStringLiteral("CONDVENTA"), T::Texto, 2});
    for (const char *importe :
         {"GRAVT1", "NOGRAVT1", "IVAT1", "IMPINT", "PRECIO", "PRECIOIM", "TOTAL", "PUC", "PPP",
          "IVANOIT1", "PERCIB", "PERCIVA", "RECFIN", "DESCART", "BONIFIC"})
        for (const char *moneda : {"ML", "ME"})
            c.push_back({QString::fromLatin1(importe) + QString::fromLatin1(moneda), T::Doble});
    return c;
}

} // namespace

ClsItitems::ClsItitems()
    : RegistroBase(QStringLiteral("ITITEMS"), QStringLiteral("Item"),
                   DescripcionTabla::Columnas(camposItitems()))
{
}

Esquema::Tabla ClsItitems::Descripcion()
{
    // The stock at a date, the average-cost date control and the lot proposals look items up
    // by article.
    return DescripcionTabla::Tabla(QStringLiteral("ITITEMS"), camposItitems(), false,
                                   {{QStringLiteral("ARTICULO"), QStringLiteral("FECEMISION")}});
}

void ClsItitems::setES(const QString &v)
{
    asigno(11, v);
    if (v == QLatin1String("E"))
        setSIGNO(1);
    else if (v == QLatin1String("S"))
        setSIGNO(-1);
}

bool ClsItitems::Leer(const QDate &IDFecha, const QString &IDCodMov, const QString &IDNroComp,
                      const QString &IDLetra, const QString &IDItem, bool MensajeInexistente)
{
    return LeerPorClave({IDFecha.toString(Qt::ISODate), IDCodMov, IDNroComp, IDLetra, IDItem},
                        MensajeInexistente, {});
}
