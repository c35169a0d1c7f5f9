#include "ListadosNovedadesClientes.h"

#include "ArregloLineas.h"
#include "Conexiones.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "PaginaNovedades.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselArmoImputaciones.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasSarvelTiposComprobante.h"
#include "TablasFilas.h"
#include "clsConexion.h"

#include <QHash>
#include <QVariantList>

#include <memory>
#include <vector>

namespace ListadosNovedadesClientes {

namespace {

using MarcoNovedades::Ajustado;
using MarcoNovedades::Corta;
using MarcoNovedades::Cuatro;
using MarcoNovedades::Larga;
using MarcoNovedades::LineaImputacion;
using MarcoNovedades::Pagina;

// What a voucher code says of its vouchers: its name and the sign it moves the account by (a
// blank: it does not move it, and its vouchers are never listed).
struct CodigoNovedad
{
    QString nombre;
    QChar signo = QLatin1Char(' ');
};

// One row of any of the three readings.
struct FilaCliente
{
    QString cliente, numeroCliente, interno, codigo, letra, numero, moneda, nombre, aplicado;
    QDate emision, vencimiento;
    double totalML = 0, totalME = 0;
    // A retention (R) or a perception (P).
    QString tipo, jurisdiccion, certificado, ordenPago, regimen, cuit, situacion;
    QDate retencion;
    double importe = 0, alicuota = 0;
};

QString situacion(const QString &codigo)
{
    static const QHash<QString, QString> textos{
        {QStringLiteral("0"), QStringLiteral("No Inscripto")},
        {QStringLiteral("1"), QStringLiteral("Local")},
        {QStringLiteral("2"), QStringLiteral("Multilateral")},
        {QStringLiteral("3"), QStringLiteral("Exento")},
        {QStringLiteral("4"), QStringLiteral("Excluido")}};
    return textos.value(codigo, codigo);
}

// The amount added to a summary row's text.
void recibo(QString &acumulado, double importe)
{
    acumulado =
        QString::number(RutinasGenerales::RedondeoImportes(acumulado.toDouble() + importe), 'f', 6);
}

class Novedades final
{
public:
    Novedades(RegistroListado &r, const Pedido &p)
        : m_r(r), m_p(p), m_pagina(r, titulo(p), [this](bool primera) { encabezado(primera); })
    {
    }
    bool imprimo(const std::function<bool()> &cancelo);
    bool impreso() const { return m_pagina.Impreso(); }
    bool ultimaHoja() const { return m_pagina.UltimaHoja(); }

private:
    static QString titulo(const Pedido &p)
    {
        if (p.tipo == QLatin1String("R"))
            return QStringLiteral("Retenciones");
        if (p.tipo == QLatin1String("P"))
            return QStringLiteral("Percepciones de Ingresos Brutos");
        return QStringLiteral("Novedades por ") + Caption(p.tipo);
    }
    bool tipo(const char *t) const { return m_p.tipo == QLatin1String(t); }
    bool comprobantes() const { return tipo("F") || tipo("C"); }
    bool libro() const { return comprobantes() && m_p.detallado; }
    bool exportoTotales() const { return m_r.ExportarTotales != 0; }

    QString sentencia(QVariantList &valores) const;
    FilaCliente leo(const Recordset &rst) const;
    const CodigoNovedad &codigo(const QString &codigo);
    bool aceptada(const FilaCliente &f, const CodigoNovedad &c) const;
    bool recorro(Recordset &rst, const std::function<bool()> &cancelo,
                 const std::function<bool(const FilaCliente &, const CodigoNovedad &)> &porFila);
    Cuatro montos(const FilaCliente &f, const CodigoNovedad &c) const;
    std::vector<LineaImputacion> imputaciones(const FilaCliente &f) const;
    void encabezado(bool primera);
    QStringList titulosCeldas() const;

    bool fechaCodigo(Recordset &rst, const std::function<bool()> &cancelo);
    bool detalleComprobante(const FilaCliente &f, const CodigoNovedad &c, const Cuatro &m,
                            const std::vector<LineaImputacion> &lineas);
    bool retencionesPercepciones(Recordset &rst, const std::function<bool()> &cancelo);
    bool detalleRetencion(const FilaCliente &f, const CodigoNovedad &c, const QString &nombre);
    bool detallePercepcion(const FilaCliente &f, const CodigoNovedad &c, const QString &nombre);
    bool totalUnico(const QString &rotulo, double importe);

    RegistroListado &m_r;
    const Pedido &m_p;
    Pagina m_pagina;
    QHash<QString, CodigoNovedad> m_codigos;
};

QString Novedades::sentencia(QVariantList &valores) const
{
    QString columnas, desde, fecha = QStringLiteral("CTACLICOMP.FECEMISION");
    QString tabla = QStringLiteral("CTACLICOMP");
    QString columnaCodigo = QStringLiteral("CTACLICOMP.CODIGO");
    if (tipo("R")) {
        columnas = QStringLiteral(
            "CTACLICOMP.CLIENTE,CTACLICOMP.NROREALCLI,CTACLICOMP.NROINTERNO,CTACLICOMP.CODIGO,"
            "CTACLICOMP.FECEMISION,CTACLICOMP.CUIT,CTACLICOMP.NROREAL,CTACLICOMP.LETRA,"
            "CTACLICOMP.RAZSOCIAL,CTACLICOMP.FECANULACION,CTACLIRETEN.TIPO,"
            "CTACLIRETEN.JURISDICCION,CTACLIRETEN.CARTA,CTACLIRETEN.NROOP,CTACLIRETEN.REGIMEN,"
            "CTACLIRETEN.IMPRETEN,CTACLIRETEN.FECRETEN,CLIENTES.RAZONSOC,CLIENTES.CUIT AS CUITCLI");
        desde = QStringLiteral(" FROM CTACLICOMP,CTACLIRETEN,CLIENTES");
        if (m_p.orden == QLatin1String("E"))
            fecha = QStringLiteral("CTACLIRETEN.FECRETEN");
    } else if (tipo("P")) {
        columnas = QStringLiteral(
            "CTACLICOMP.CLIENTE,CTACLICOMP.NROREALCLI,CTACLICOMP.NROINTERNO,CTACLICOMP.CODIGO,"
            "CTACLICOMP.FECEMISION,CTACLICOMP.SIGNO,CTACLICOMP.NROREAL,CTACLICOMP.LETRA,"
            "CTACLICOMP.RAZSOCIAL,CTACLICOMP.FECANULACION,CTACLIPERCEP.SITUACION,"
            "CTACLIPERCEP.JURISDICCION,CTACLIPERCEP.IMPORTEML,CTACLIPERCEP.ALICUOTA,"
            "CLIENTES.RAZONSOC");
        desde = QStringLiteral(" FROM CTACLICOMP,CTACLIPERCEP,CLIENTES");
    } else {
        if (libro()) {
            tabla = QStringLiteral("CTACLI");
            columnaCodigo = QStringLiteral("CTACLI.CODAPLICAD");
            fecha = QStringLiteral("CTACLI.FECEMISION");
        }
        const QString t = tabla + QLatin1Char('.');
        columnas = t + QStringLiteral("CLIENTE,") + t + QStringLiteral("NROREALCLI,") + t +
                   QStringLiteral("NROINTERNO,") + columnaCodigo + QStringLiteral(" AS CODIGO,") +
                   t + QStringLiteral("FECEMISION,") + t + QStringLiteral("NROREAL,") + t +
                   QStringLiteral("FECVENC,") + t + QStringLiteral("MONEDAORIG,") + t +
                   QStringLiteral("LETRA,") + t + QStringLiteral("TOTALML,") + t +
                   QStringLiteral("TOTALME,") + t + QStringLiteral("RAZSOCIAL,") + t +
                   QStringLiteral("FECANULACION,") +
                   (libro() ? QStringLiteral("CTACLI.CABEZA,CTACLI.APLICADO,") : QString()) +
                   QStringLiteral("CLIENTES.RAZONSOC");
        desde = QStringLiteral(" FROM ") + tabla + QStringLiteral(",CLIENTES");
    }
    QString where = QStringLiteral(" WHERE ") + fecha + QStringLiteral(">=? AND ") + fecha +
                    QStringLiteral("<=?");
    valores << m_p.desde << m_p.hasta;
    // No code chosen lists nothing.
    where += QStringLiteral(" AND ") +
             RutinasBaseDatos::CondicionEnCodigos(columnaCodigo, m_p.codigos, valores);
    const QString numero = tabla + QStringLiteral(".NROREALCLI");
    where += RutinasBaseDatos::ArmoRangoWhere(numero, m_p.desdeCliente, m_p.hastaCliente, where,
                                              valores);
    if (m_p.usuario != QLatin1String("Todos")) {
        where += QStringLiteral(" AND ") + tabla + QStringLiteral(".USUARIO=?");
        valores << m_p.usuario;
    }
    if (tipo("R")) {
        // No type chosen lists nothing.
        where += QStringLiteral(" AND ") +
                 RutinasBaseDatos::CondicionEnCodigos(QStringLiteral("CTACLIRETEN.TIPO"),
                                                      m_p.retenciones, valores);
        where += QStringLiteral(" AND CTACLIRETEN.CLIENTE=CTACLICOMP.CLIENTE AND "
                                "CTACLIRETEN.NROINTERNO=CTACLICOMP.NROINTERNO AND "
                                "CTACLIRETEN.CODIGO=CTACLICOMP.CODIGO");
    }
    if (tipo("P"))
        where += QStringLiteral(" AND CTACLIPERCEP.CLIENTE=CTACLICOMP.CLIENTE AND "
                                "CTACLIPERCEP.NROINTERNO=CTACLICOMP.NROINTERNO AND "
                                "CTACLIPERCEP.CODIGO=CTACLICOMP.CODIGO");
    where += QStringLiteral(" AND ") + numero + QStringLiteral("=CLIENTES.NUMERO");
    // Each order ends with the rest of its table's key, so equal rows always come alike.
    QString orden;
    if (tipo("R"))
        orden = QStringLiteral(" ORDER BY ") +
                (m_p.orden == QLatin1String("E") ? QStringLiteral("CTACLIRETEN.FECRETEN,")
                                                 : QString()) +
                QStringLiteral("CTACLICOMP.FECEMISION,CTACLICOMP.CODIGO,CTACLICOMP.LETRA,"
                               "CTACLICOMP.NROREAL,CTACLIRETEN.TIPO,CTACLIRETEN.JURISDICCION,"
                               "CTACLIRETEN.CARTA,CTACLICOMP.CLIENTE,CTACLICOMP.NROINTERNO");
    else if (tipo("P"))
        orden = QStringLiteral(" ORDER BY CTACLICOMP.FECEMISION,CTACLICOMP.CODIGO,"
                               "CTACLICOMP.LETRA,CTACLICOMP.NROREAL,CTACLIPERCEP.JURISDICCION,"
                               "CTACLICOMP.CLIENTE,CTACLICOMP.NROINTERNO");
    else {
        const QString fechaCodigo = tipo("F") ? fecha + QLatin1Char(',') + columnaCodigo
                                              : columnaCodigo + QLatin1Char(',') + fecha;
        orden = QStringLiteral(" ORDER BY ") + fechaCodigo + QLatin1Char(',') + tabla +
                QStringLiteral(".LETRA,") + tabla + QStringLiteral(".NROREAL,") +
                (libro() ? QStringLiteral("CTACLI.CABEZA,CTACLI.CLIENTE,CTACLI.CODCABEZA,"
                                          "CTACLI.APLICADO")
                         : QStringLiteral("CTACLICOMP.CLIENTE,CTACLICOMP.NROINTERNO"));
    }
    return QStringLiteral("SELECT ") + columnas + desde + where + orden;
}

FilaCliente Novedades::leo(const Recordset &rst) const
{
    const auto texto = [&rst](const char *columna) {
        return rst.Texto(QLatin1String(columna)).trimmed();
    };
    const auto fecha = [&rst](const char *columna) {
        return rst.Fields(QLatin1String(columna)).toDate();
    };
    const auto numero = [&rst](const char *columna) {
        return rst.Fields(QLatin1String(columna)).toDouble();
    };
    FilaCliente f;
    f.cliente = texto("CLIENTE");
    f.numeroCliente = texto("NROREALCLI");
    f.interno = texto("NROINTERNO");
    f.codigo = texto("CODIGO");
    f.letra = texto("LETRA").left(1);
    f.numero = RutinasDorsel::FormateoNumeroCorto(texto("NROREAL"), DatosGenerales.PAIS);
    f.emision = fecha("FECEMISION");
    const bool ocasional = f.numeroCliente.startsWith(QLatin1String("99"));
    // An occasional customer's name is the one written on the voucher.
    f.nombre = (ocasional ? texto("RAZSOCIAL") : texto("RAZONSOC")).left(30);
    // An annulled voucher is listed without amounts.
    const bool anulado = rst.Fields(QStringLiteral("FECANULACION")).toDate().isValid();
    if (tipo("R")) {
        f.cuit = ocasional ? texto("CUIT") : texto("CUITCLI");
        f.tipo = texto("TIPO");
        f.jurisdiccion = texto("JURISDICCION");
        if (f.jurisdiccion == QLatin1String("00"))
            f.jurisdiccion = QStringLiteral("  ");
        f.certificado = texto("CARTA");
        f.ordenPago = texto("NROOP");
        f.regimen = texto("REGIMEN");
        f.retencion = fecha("FECRETEN");
        f.importe = anulado ? 0 : numero("IMPRETEN");
    } else if (tipo("P")) {
        f.situacion = situacion(texto("SITUACION"));
        f.jurisdiccion = texto("JURISDICCION");
        f.importe = anulado ? 0 : numero("IMPORTEML") * numero("SIGNO");
        f.alicuota = numero("ALICUOTA");
    } else {
        f.moneda = texto("MONEDAORIG").left(1);
        f.vencimiento = fecha("FECVENC");
        f.totalML = anulado ? 0 : numero("TOTALML");
        f.totalME = anulado ? 0 : numero("TOTALME");
        if (libro()) {
            // The head row shows its own zeros, an application row the head it applies to.
            const QString aplicado = texto("APLICADO");
            f.aplicado = aplicado == QLatin1String("000000000000") ? aplicado : texto("CABEZA");
        }
    }
    return f;
}

const CodigoNovedad &Novedades::codigo(const QString &codigo)
{
    const auto hallado = m_codigos.constFind(codigo);
    if (hallado != m_codigos.cend())
        return *hallado;
    const QString funcion =
        RutinasPemrin::LeoFuncionTablas(QStringLiteral("SI121") + codigo).leftJustified(100);
    return *m_codigos.insert(codigo, {funcion.left(15).trimmed(), funcion.at(59)});
}

bool Novedades::aceptada(const FilaCliente &f, const CodigoNovedad &c) const
{
    if (!m_p.sucursal.isEmpty() && f.interno.left(4) != m_p.sucursal)
        return false;
    if ((tipo("R") || tipo("P")) &&
        (f.numeroCliente < m_p.desdeCliente || f.numeroCliente > m_p.hastaCliente))
        return false;
    // A voucher whose code gives no sign is neither a debit nor a credit.
    return c.signo == QLatin1Char('+') || c.signo == QLatin1Char('-');
}

bool Novedades::recorro(
    Recordset &rst, const std::function<bool()> &cancelo,
    const std::function<bool(const FilaCliente &, const CodigoNovedad &)> &porFila)
{
    for (; rst.Abierto() && !rst.Eof(); rst.MoveNext()) {
        if (cancelo && cancelo())
            return false;
        const FilaCliente f = leo(rst);
        const CodigoNovedad &c = codigo(f.codigo);
        if (aceptada(f, c) && !porFila(f, c))
            return false;
    }
    return true;
}

Cuatro Novedades::montos(const FilaCliente &f, const CodigoNovedad &c) const
{
    Cuatro m{};
    const bool debe = c.signo == QLatin1Char('+');
    m[debe ? 0 : 1] = f.totalML;
    m[debe ? 2 : 3] = f.totalME;
    // In its own currency a voucher shows only the amounts of that currency.
    if (m_p.moneda == QLatin1String("1")) {
        if (f.moneda == QLatin1String("L"))
            m[2] = m[3] = 0;
        else
            m[0] = m[1] = 0;
    }
    return m;
}

std::vector<LineaImputacion> Novedades::imputaciones(const FilaCliente &f) const
{
    using namespace RutinasDorsel::Imputacion;
    auto tabla = std::make_unique<RutinasDorsel::TablaImputaciones>();
    RutinasDorsel::ArmoImputacionesCliente(f.cliente, f.interno, f.codigo, *tabla);
    std::vector<LineaImputacion> lineas;
    for (const auto &fila : *tabla) {
        if (fila[Cuenta].trimmed().isEmpty())
            continue;
        LineaImputacion l;
        l.cuenta = fila[Cuenta].trimmed();
        l.centro = fila[CCosto].trimmed();
        const bool debe = fila[DH].trimmed() == QLatin1String("D");
        // The cells hold the amounts as the entry grid shows them.
        l.montos[debe ? 0 : 1] = RutinasGenerales::ConviertoNumero(fila[ImporteML]);
        l.montos[debe ? 2 : 3] = RutinasGenerales::ConviertoNumero(fila[ImporteME]);
        lineas.push_back(l);
    }
    return lineas;
}

QStringList Novedades::titulosCeldas() const
{
    if (tipo("R"))
        return {QStringLiteral("Cliente"),
                QStringLiteral("Razon Social"),
                EtiquetaIdTributaria.isEmpty() ? QStringLiteral("C.U.I.T.") : EtiquetaIdTributaria,
                QStringLiteral("Fecha Emision"),
                QStringLiteral("Codigo Movimiento"),
                QStringLiteral("Descripcion"),
                QStringLiteral("Letra"),
                QStringLiteral("Comprobante"),
                QStringLiteral("Numero Interno"),
                QStringLiteral("Numero Orden Pago"),
                QStringLiteral("Fecha Orden Pago"),
                QStringLiteral("Numero Certificado"),
                QStringLiteral("Retencion"),
                QStringLiteral("Jurisdiccion"),
                QStringLiteral("Regimen"),
                QStringLiteral("Importe Retenido")};
    if (tipo("P"))
        return {"Cliente",      "Razon Social", "Fecha Emision",     "Codigo Movimiento",
                "Descripcion",  "Letra",        "Comprobante",       "Numero Interno",
                "Jurisdiccion", "Situacion",    "Importe Percibido", "Alicuota"};
    return {"Cliente",
            "Razon Social",
            "Fecha Emision",
            "Fecha Vencimiento",
            "Codigo Movimiento",
            "Descripcion",
            "Letra",
            "Comprobante",
            m_p.detallado ? "Aplicado" : "Numero Interno",
            "Debitos M.L.",
            "Creditos M.L.",
            "Debitos M.E.",
            "Creditos M.E."};
}

void Novedades::encabezado(bool primera)
{
    PaginasListado &pag = m_pagina.Paginas();
    if (primera)
        for (const QString &f :
             QStringList{QStringLiteral("Desde-Hasta Cliente   : ") + m_p.desdeCliente +
                             QStringLiteral(" - ") + m_p.hastaCliente,
                         QStringLiteral("Desde-Hasta Fecha     : ") + Larga(m_p.desde) +
                             QStringLiteral(" - ") + Larga(m_p.hasta),
                         QStringLiteral("Codigos de Movimiento : ") + m_p.leyendaCodigos,
                         QStringLiteral("Usuario               : ") + m_p.usuario})
            pag.linea(f);
    pag.linea(m_pagina.Raya());
    if (tipo("R"))
        pag.linea(QStringLiteral("Cliente Razon Social               CM Fec.Emi.  Comprobante    "
                                 "Certificado      Reg Fec.Ret. Retencion              Juris. "
                                 "Retenido"));
    else if (tipo("P"))
        pag.linea(QStringLiteral("Cliente Razon Social                   CM Fec.Emi.  Comprobante  "
                                 "   Jurisdiccion         Situacion  Importe Percibido Alicuota"));
    else {
        pag.linea(QString(87, QLatin1Char(' ')) +
                  QStringLiteral("--- MONEDA LOCAL ---    --- MONEDA EXTR. ---"));
        pag.linea(
            QStringLiteral("Cliente Razon Social                  CM Fec.Emi. Fec.Vto. "
                           "Comprobante     ") +
            (m_p.detallado ? QStringLiteral("Aplicado     ") : QString(13, QLatin1Char(' '))) +
            QStringLiteral("Debitos    Creditos     Debitos    Creditos"));
    }
    // The captions of the workbook's columns go with the heading's last rule, once.
    if (primera) {
        const QStringList titulos = titulosCeldas();
        for (qsizetype i = 0; i < titulos.size() && i + 1 < qsizetype(CeldasListado.size()); ++i)
            CeldasListado[std::size_t(i + 1)] = QStringLiteral("$") + titulos[i];
    }
    pag.linea(m_pagina.Raya());
}

bool Novedades::detalleComprobante(const FilaCliente &f, const CodigoNovedad &c, const Cuatro &m,
                                   const std::vector<LineaImputacion> &lineas)
{
    QString izquierda = Ajustado(f.numeroCliente, 8) + Ajustado(f.nombre, 29) + QLatin1Char(' ') +
                        Ajustado(f.codigo, 2) + QLatin1Char(' ') + Corta(f.emision) +
                        QLatin1Char(' ') + Corta(f.vencimiento) + QLatin1Char(' ') +
                        Ajustado(f.letra, 1) + QLatin1Char(' ') + Ajustado(f.numero, 13);
    if (m_p.detallado)
        izquierda += QLatin1Char(' ') + f.aplicado.right(8);
    std::vector<CeldaListado> celdas;
    for (const QString &t :
         {f.numeroCliente, f.nombre, Larga(f.emision), Larga(f.vencimiento), f.codigo, c.nombre,
          f.letra, f.numero, m_p.detallado ? f.aplicado : f.interno})
        celdas.emplace_back(QStringLiteral("$") + t);
    for (double v : m)
        celdas.push_back(CeldaListado::Numero(v));
    if (!m_pagina.Linea(Ajustado(izquierda, 83) + Pagina::Columnas(m), celdas))
        return false;
    return !m_p.listaImputaciones || m_pagina.Imputaciones(lineas, false, false);
}

bool Novedades::fechaCodigo(Recordset &rst, const std::function<bool()> &cancelo)
{
    const bool buscoBalanceo = m_p.listaImputaciones && m_p.sinBalanceo;
    const bool leoLineas = m_p.listaImputaciones && (buscoBalanceo || m_p.nivel >= 3);
    MarcoNovedades::GruposComprobantes grupos(m_pagina, {.porFecha = tipo("F"),
                                                         .totalInterno = m_p.nivel >= 4,
                                                         .totalExterno = m_p.nivel >= 5,
                                                         .rayaInterno = true,
                                                         .rayaTrasTotal = false,
                                                         .celdas = exportoTotales(),
                                                         .totalSinLugar = true,
                                                         .celda = 10});
    const bool recorrido = recorro(rst, cancelo, [&](const FilaCliente &f, const CodigoNovedad &c) {
        std::vector<LineaImputacion> lineas;
        if (leoLineas)
            lineas = imputaciones(f);
        if (buscoBalanceo && MarcoNovedades::Balanceadas(lineas))
            return true;
        // Room before the row, so that the first one starts the listing's page.
        if (!m_pagina.Paginas().lugar())
            return false;
        const Cuatro m = montos(f, c);
        if (!grupos.Entro(Larga(f.emision), f.codigo, c.nombre, m))
            return false;
        return m_p.nivel < 3 || detalleComprobante(f, c, m, lineas);
    });
    return recorrido && grupos.Termino();
}

bool Novedades::totalUnico(const QString &rotulo, double importe)
{
    const bool retencion = tipo("R");
    std::vector<CeldaListado> c;
    if (exportoTotales()) {
        c.resize(retencion ? 15 : 10);
        c[0] = QStringLiteral("$") + rotulo.trimmed();
        c.push_back(CeldaListado::Numero(importe));
    }
    return m_pagina.Linea(Ajustado(rotulo, retencion ? 119 : 103) +
                              Pagina::Importe(importe, true, 12, true),
                          c, true);
}

bool Novedades::detalleRetencion(const FilaCliente &f, const CodigoNovedad &c,
                                 const QString &nombre)
{
    // An amount wider than its 9 columns prints as "*" over them rather than losing digits.
    const QString texto =
        Ajustado(f.numeroCliente, 8) + Ajustado(f.nombre, 26) + QLatin1Char(' ') +
        Ajustado(f.codigo, 2) + QLatin1Char(' ') + Corta(f.emision) + QLatin1Char(' ') +
        Ajustado(f.letra, 1) + QLatin1Char(' ') + Ajustado(f.numero, 13) + QLatin1Char(' ') +
        Ajustado(f.certificado, 16) + QLatin1Char(' ') + Ajustado(f.regimen, 3) + QLatin1Char(' ') +
        Corta(f.retencion) + QLatin1Char(' ') + Ajustado(nombre, 25) + QLatin1Char(' ') +
        Ajustado(f.jurisdiccion, 2) + QLatin1Char(' ') + Pagina::Importe(f.importe, true, 9, true);
    std::vector<CeldaListado> celdas;
    for (const QString &t : {f.numeroCliente, f.nombre, f.cuit, Larga(f.emision), f.codigo,
                             c.nombre, f.letra, f.numero, f.interno, f.ordenPago,
                             Larga(f.retencion), f.certificado, nombre, f.jurisdiccion, f.regimen})
        celdas.emplace_back(QStringLiteral("$") + t);
    celdas.push_back(CeldaListado::Numero(f.importe));
    return m_pagina.Linea(texto, celdas);
}

bool Novedades::detallePercepcion(const FilaCliente &f, const CodigoNovedad &c,
                                  const QString &nombre)
{
    const QString texto = Ajustado(f.numeroCliente, 8) + Ajustado(f.nombre, 30) + QLatin1Char(' ') +
                          Ajustado(f.codigo, 2) + QLatin1Char(' ') + Corta(f.emision) +
                          QStringLiteral("  ") + Ajustado(f.letra, 1) + QLatin1Char(' ') +
                          Ajustado(f.numero, 13) + QLatin1Char(' ') + Ajustado(nombre, 20) +
                          QLatin1Char(' ') + Ajustado(f.situacion, 12) + QStringLiteral("  ") +
                          Pagina::Importe(f.importe, true, 12, true) + QStringLiteral("    ") +
                          Pagina::Importe(f.alicuota, false, 6);
    std::vector<CeldaListado> celdas;
    for (const QString &t : {f.numeroCliente, f.nombre, Larga(f.emision), f.codigo, c.nombre,
                             f.letra, f.numero, f.interno, nombre, f.situacion})
        celdas.emplace_back(QStringLiteral("$") + t);
    celdas.push_back(CeldaListado::Numero(f.importe));
    celdas.push_back(CeldaListado::Numero(f.alicuota));
    return m_pagina.Linea(texto, celdas);
}

bool Novedades::retencionesPercepciones(Recordset &rst, const std::function<bool()> &cancelo)
{
    const bool retencion = tipo("R");
    ArregloLineas resumen;
    if (retencion)
        RutinasDorsel::ArmoMatrizRetenciones(resumen);
    else
        RutinasDorsel::CargoMatrizProvincias(resumen);
    bool alguno = false;
    QString fecha;
    double deFecha = 0, general = 0;
    const auto totalFecha = [&] {
        bool bien = true;
        if (m_p.nivel >= 4)
            bien = m_pagina.Linea(m_pagina.Raya(), {}, true) &&
                   totalUnico(QStringLiteral(" TOTAL FECHA ") + fecha, deFecha);
        deFecha = 0;
        return bien;
    };
    const bool recorrido = recorro(rst, cancelo, [&](const FilaCliente &f, const CodigoNovedad &c) {
        if (!m_pagina.Paginas().lugar())
            return false;
        const QString suFecha =
            Larga(retencion && m_p.orden == QLatin1String("E") ? f.retencion : f.emision);
        if (alguno && suFecha != fecha && !totalFecha())
            return false;
        fecha = suFecha;
        alguno = true;
        const QString nombre = retencion
                                   ? AcumularRetencion(resumen, f.tipo, f.jurisdiccion, f.importe)
                                   : AcumularPercepcion(resumen, f.jurisdiccion, f.importe);
        deFecha += f.importe;
        general += f.importe;
        if (m_p.nivel < 3)
            return true;
        return retencion ? detalleRetencion(f, c, nombre) : detallePercepcion(f, c, nombre);
    });
    if (!recorrido || !alguno || !totalFecha())
        return false;
    return totalUnico(QStringLiteral(" TOTAL GENERAL"), general);
}

bool Novedades::imprimo(const std::function<bool()> &cancelo)
{
    QVariantList valores;
    const QString texto = sentencia(valores);
    Recordset rst;
    RutinasBaseDatos::AbroRecordset(rst, texto, valores, 0, 0, *ConexionGestion);
    if (tipo("R") || tipo("P"))
        return retencionesPercepciones(rst, cancelo);
    return fechaCodigo(rst, cancelo);
}

} // namespace

void Pedido::Completo()
{
    const auto hasta = [](const QString &texto, int largo) {
        return texto.trimmed().leftJustified(largo, QLatin1Char('z'), true);
    };
    desdeCliente = desdeCliente.trimmed();
    hastaCliente = hasta(hastaCliente, 7);
}

QString Caption(const QString &tipo)
{
    if (tipo == QLatin1String("C"))
        return QStringLiteral("Código-Fecha");
    if (tipo == QLatin1String("I"))
        return QStringLiteral("Imputaciones-Fecha");
    if (tipo == QLatin1String("R"))
        return QStringLiteral("Retenciones");
    if (tipo == QLatin1String("P"))
        return QStringLiteral("Percepciones Ing.Brutos");
    return QStringLiteral("Fecha-Código");
}

QString AcumularRetencion(ArregloLineas &tabla, const QString &tipo, const QString &jurisdiccion,
                          double importe)
{
    const bool porJurisdiccion = tipo == QLatin1String("B");
    for (int i = 0; i < tabla.Filas(); ++i) {
        if (tabla(i, 5).trimmed() != tipo)
            continue;
        if (porJurisdiccion) {
            if (!tabla(i, 1).isEmpty() && tabla(i, 1) != jurisdiccion)
                continue;
            tabla(i, 1) = jurisdiccion;
        }
        recibo(tabla(i, 3), importe);
        return tabla(i, 0);
    }
    return {};
}

QString AcumularPercepcion(ArregloLineas &provincias, const QString &jurisdiccion, double importe)
{
    for (int i = 0; i < provincias.Filas(); ++i)
        if (!jurisdiccion.isEmpty() &&
            provincias(i, RutinasDorsel::kProvCodigo).trimmed() == jurisdiccion) {
            recibo(provincias(i, 2), importe);
            return provincias(i, RutinasDorsel::kProvNombre);
        }
    return {};
}

bool Imprimo(RegistroListado &r, const Pedido &p, const std::function<bool()> &cancelo)
{
    Pedido completo = p;
    completo.Completo();
    Novedades n(r, completo);
    const bool corrio = n.imprimo(cancelo);
    return PaginasListado::Termino(r, n.impreso() && (corrio || n.ultimaHoja()));
}

} // namespace ListadosNovedadesClientes
