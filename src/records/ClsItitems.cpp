#include "ClsItitems.h"

#include "ColumnasDocumento.h"
#include "DescripcionTabla.h"

#include <memory>
#include <vector>

namespace {

using DescripcionTabla::Campo;
using A = RegistroBase::Auditoria;
using T = RegistroBase::Tipo;

// In the table's order, which the audit text follows too.
std::vector<Campo> camposItitems()
{
    std::vector<Campo> campos{
        {.nombre = QStringLiteral("FECEMISION"), .tipo = T::Fecha, .clave = true},
        {.nombre = QStringLiteral("CODMOV"), .largo = 2, .clave = true},
        {.nombre = QStringLiteral("NROCOMP"), .largo = 12, .clave = true},
        {.nombre = QStringLiteral("LETRA"), .largo = 1, .clave = true},
        {.nombre = QStringLiteral("ITEM"), .largo = 4, .clave = true},
        {.nombre = QStringLiteral("ARTICULO"), .largo = 20},
        {.nombre = QStringLiteral("REGISTRO"), .largo = 2},
        {.nombre = QStringLiteral("ES"), .largo = 1, .porDefecto = QStringLiteral("S")},
        {.nombre = QStringLiteral("SIGNO"), .tipo = T::Entero, .porDefecto = -1},
        {.nombre = QStringLiteral("PRESENTA"), .largo = 3},
        {.nombre = QStringLiteral("DESCUENTO"), .tipo = T::Simple},
        {.nombre = QStringLiteral("LISTAPRE"), .largo = 5},
        {.nombre = QStringLiteral("COMISION"), .tipo = T::Simple},
        {.nombre = QStringLiteral("BULTOS"), .tipo = T::Doble},
        {.nombre = QStringLiteral("UNIDADES"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PIEZAS"), .tipo = T::Doble},
        {.nombre = QStringLiteral("OPERACION"), .largo = 3},
        {.nombre = QStringLiteral("DESPACHO"), .largo = 12},
        {.nombre = QStringLiteral("TASA"), .largo = 1, .porDefecto = 1},
        {.nombre = QStringLiteral("PRECIOML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PRECIOIMML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("TOTALML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("GRAVT1ML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("NOGRAVT1ML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("IVAT1ML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("IVANOIT1ML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("BONIFICML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PPPML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PUCML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("COMISIONML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PERCIBML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PERCIVAML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("IMPINTML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("DESCARTML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PRECVTAML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("RECFINML"), .tipo = T::Doble},
        {.nombre = QStringLiteral("FILLER1"), .largo = 20},
        {.nombre = QStringLiteral("PRECIOME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PRECIOIMME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("TOTALME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("GRAVT1ME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("NOGRAVT1ME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("IVAT1ME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("IVANOIT1ME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("BONIFICME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PPPME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PUCME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("COMISIONME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PERCIBME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PERCIVAME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("IMPINTME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("DESCARTME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("PRECVTAME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("RECFINME"), .tipo = T::Doble},
        {.nombre = QStringLiteral("ITEMPED"), .largo = 4},
        {.nombre = QStringLiteral("PARTIDA"), .largo = 12},
        {.nombre = QStringLiteral("FECTRANS"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("DESCART"), .largo = 50},
        {.nombre = QStringLiteral("FECANULACION"), .tipo = T::Fecha},
        {.nombre = QStringLiteral("DEPARTAMENTO"), .largo = 8},
        {.nombre = QStringLiteral("NROREQ"), .largo = 12},
        {.nombre = QStringLiteral("ITEMREQ"), .largo = 4},
        {.nombre = QStringLiteral("PLANILLA"), .largo = 12},
        {.nombre = QStringLiteral("FILLER"), .largo = 20},
        {.nombre = QStringLiteral("FECALTA"), .tipo = T::FechaHora, .auditoria = A::Fuera},
        {.nombre = QStringLiteral("USUARIO"), .largo = 8, .auditoria = A::Fuera},
        {.nombre = QStringLiteral("FACTURA"), .largo = 12},
        {.nombre = QStringLiteral("CANTALLE00"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE01"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE02"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE03"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE04"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE05"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE06"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE07"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE08"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE09"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE10"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE11"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE12"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE13"), .tipo = T::Doble},
        {.nombre = QStringLiteral("CANTALLE14"), .tipo = T::Doble},
    };
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::RubroYSeccion());
    ColumnasDocumento::Agrego(campos, {{.nombre = QStringLiteral("HUMEDAD"),
                                        .tipo = T::Simple,
                                        .instalacion = QStringLiteral("DULI"),
                                        .auditoria = A::Fuera},
                                       {.nombre = QStringLiteral("DIFPESO"),
                                        .tipo = T::Simple,
                                        .instalacion = QStringLiteral("DULI"),
                                        .auditoria = A::Fuera}});
    ColumnasDocumento::Agrego(campos, ColumnasDocumento::GuiaYMovimiento());
    campos.push_back({.nombre = QStringLiteral("NPI"),
                      .largo = 15,
                      .instalacion = QStringLiteral("ZAPU"),
                      .auditoria = A::Fuera});
    return campos;
}

} // namespace

ClsItitems::ClsItitems()
    : ClaveComprobanteStock(QStringLiteral("ITITEMS"), QStringLiteral("Items"),
                            DescripcionTabla::Compartidas<camposItitems>(), Sellos{})
{
}

Esquema::Tabla ClsItitems::Descripcion()
{
    // The stock at a date, the average-cost date control and the lot proposals look items up
    // by article.
    Esquema::Tabla t =
        DescripcionTabla::Tabla(QStringLiteral("ITITEMS"), camposItitems(), false,
                                {{QStringLiteral("ARTICULO"), QStringLiteral("FECEMISION")}});
    // An update stamps its change; the class holds no value of the stamps.
    t.columnas.push_back(Esquema::De("FECMOD", Esquema::Tipo::FechaHora));
    t.columnas.push_back(Esquema::Texto("USRMOD", 8));
    return t;
}

void ClsItitems::setES(const QString &v)
{
    asigno(kEs, v);
    if (v == QLatin1String("E"))
        setSIGNO(1);
    else if (v == QLatin1String("S"))
        setSIGNO(-1);
}

double ClsItitems::CANTALLE(int indice) const
{
    return numeroDe(kPrimerTalle + ColumnasDocumento::Talle(indice));
}

void ClsItitems::setCANTALLE(int indice, double v)
{
    asigno(kPrimerTalle + ColumnasDocumento::Talle(indice), v);
}

bool ClsItitems::setPropiedad(const QString &nombre, const QVariant &valor)
{
    if (nombre.trimmed().compare(QLatin1String("ES"), Qt::CaseInsensitive) == 0) {
        setES(valor.toString());
        return true;
    }
    return RegistroBase::setPropiedad(nombre, valor);
}

QString ClsItitems::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Item Existente.") : QStringLiteral("Item Inexistente.");
}

bool ClsItitems::Leer(const QDate &IDFecemision, const QString &IDCodmov, const QString &IDNrocomp,
                      const QString &IDLetra, const QString &IDItem, bool MensajeInexistente,
                      const QString &poClausula)
{
    return LeerPorClave({IDFecemision.toString(Qt::ISODate), IDCodmov, IDNrocomp, IDLetra, IDItem},
                        MensajeInexistente, poClausula);
}

bool ClsItitems::Existe(const QDate &IDFecemision, const QString &IDCodmov,
                        const QString &IDNrocomp, const QString &IDLetra, const QString &IDItem,
                        bool MensajeExistente)
{
    return ExistePorClave(
        {IDFecemision.toString(Qt::ISODate), IDCodmov, IDNrocomp, IDLetra, IDItem},
        MensajeExistente);
}

bool ClsItitems::Eliminar(const QDate &IDFecemision, const QString &IDCodmov,
                          const QString &IDNrocomp, const QString &IDLetra, const QString &IDItem)
{
    return EliminarPorClave(
        {IDFecemision.toString(Qt::ISODate), IDCodmov, IDNrocomp, IDLetra, IDItem});
}

bool ClsItitems::Grabar(const QString &opcion, const QString &poClausula)
{
    // Items of the operations "FR" and "DPR" move no stock, whatever sign the caller set; an
    // update keeps what is stored.
    if (poClausula.trimmed().isEmpty() && opcion == QLatin1String("I")) {
        const QString operacion = OPERACION().trimmed();
        if (operacion == QLatin1String("FR") || operacion == QLatin1String("DPR"))
            setSIGNO(0);
    }
    return RegistroBase::Grabar(opcion, poClausula);
}
