#include "ClsCuentaCorriente.h"

#include "DescripcionTabla.h"
#include "Dialecto.h"
#include "Recordset.h"
#include "RutinasBaseDatos.h"
#include "Transaccion.h"
#include "clsConexion.h"

namespace {

using DescripcionTabla::Campo;
using T = RegistroBase::Tipo;
using RutinasBaseDatos::ValorTexto;

const QString kSinAplicar = QStringLiteral("000000000000");

// The columns of the customer side, as their tables hold them.
Campo texto(const char *nombre, int largo, const char *porDefecto = nullptr)
{
    Campo c{QString::fromLatin1(nombre), T::Texto, largo};
    if (porDefecto != nullptr)
        c.porDefecto = QString::fromLatin1(porDefecto);
    return c;
}
Campo de(const char *nombre, T tipo)
{
    return {QString::fromLatin1(nombre), tipo};
}
Campo fecha(const char *nombre)
{
    return de(nombre, T::Fecha);
}
Campo fechaHora(const char *nombre)
{
    return de(nombre, T::FechaHora);
}
Campo doble(const char *nombre)
{
    return de(nombre, T::Doble);
}
Campo simple(const char *nombre)
{
    return de(nombre, T::Simple);
}
Campo entero(const char *nombre, int porDefecto)
{
    Campo c = de(nombre, T::Entero);
    c.porDefecto = porDefecto;
    return c;
}
Campo clave(Campo c)
{
    c.clave = true;
    return c;
}
// Written by an update, as every other column, only when it changed.
Campo deInstalacion(Campo c, const char *instalaciones)
{
    c.instalacion = QString::fromLatin1(instalaciones);
    c.siempreEnActualizacion = false;
    return c;
}
Campo fueraDeAuditoria(Campo c)
{
    c.auditoria = RegistroBase::Auditoria::Fuera;
    return c;
}
Campo conBlancosIniciales(Campo c)
{
    c.conservaBlancosIniciales = true;
    return c;
}

std::vector<Campo> camposCtaclicomp()
{
    return {clave(texto("CLIENTE", 15)),
            clave(texto("NROINTERNO", 12)),
            clave(texto("CODIGO", 2)),
            texto("LETRA", 1, "A"),
            texto("NROREAL", 12),
            texto("CONDCOMPRA", 3),
            texto("MONEDAIMP", 1, "L"),
            texto("MONEDAORIG", 1, "L"),
            fecha("FECEMISION"),
            fecha("FECVENC"),
            fecha("FECENTREGA"),
            fecha("FECLIQCOM"),
            texto("VENDEDOR", 3),
            texto("IMPUTACION", 12),
            texto("CCOSTOS", 12),
            texto("ANEGOCIO", 12),
            texto("REFERENCIA", 30),
            conBlancosIniciales(texto("COMENTARIO", 255)),
            entero("SIGNO", 1),
            entero("SIGNOSALDO", 1),
            doble("TOTALML"),
            doble("GRAVT1ML"),
            doble("NOGRAVT1ML"),
            doble("IVAT1ML"),
            doble("IVANOIT1ML"),
            doble("COMISIONML"),
            doble("PERCIBML"),
            doble("PERCIVAML"),
            doble("IMPINTML"),
            doble("RECFINML"),
            doble("BONIFICML"),
            doble("DESCARTML"),
            doble("FILLERX1L"),
            doble("FILLERX2L"),
            doble("TOTALME"),
            doble("GRAVT1ME"),
            doble("NOGRAVT1ME"),
            doble("IVAT1ME"),
            doble("IVANOIT1ME"),
            doble("COMISIONME"),
            doble("PERCIBME"),
            doble("PERCIVAME"),
            doble("IMPINTME"),
            doble("RECFINME"),
            doble("BONIFICME"),
            doble("DESCARTME"),
            doble("FILLERX1E"),
            doble("FILLERX2E"),
            doble("COTIZACION"),
            texto("RAZSOCIAL", 60),
            texto("CUIT", 15),
            texto("INGBRT", 15),
            texto("USOINTERNO", 14),
            fechaHora("FECALTA"),
            texto("USUARIO", 8),
            fechaHora("FECMOD"),
            texto("USRMOD", 8),
            texto("HASTAFAC", 8),
            texto("NROREALCLI", 15),
            fecha("FECTRANS"),
            texto("OPERACION", 2),
            texto("IMPUESTO", 3),
            texto("PEDIDO", 12),
            texto("REMITO", 12),
            texto("FACTURA", 12),
            texto("CODFACTURA", 2),
            texto("CUOTA", 3),
            texto("ESTADOFC", 1, "N"),
            fecha("FECANULACION"),
            texto("FISCAL", 1, "N"),
            doble("TRANSPORTEML"),
            conBlancosIniciales(texto("CONCEPTO", 60)),
            texto("CAI", 20),
            fecha("VTOCAI"),
            texto("XFILLER", 30),
            texto("TIPOEXPORTACION", 1),
            texto("DESPACHO", 16),
            texto("INCOTERMS", 3),
            texto("CONTROL", 30),
            deInstalacion(texto("KURVELCOMEN", 60), "KURV"),
            deInstalacion(doble("INGBRUTOSML"), "QUIB"),
            deInstalacion(doble("TINGBRUTOSML"), "QUIB"),
            deInstalacion(doble("INGBRUTOSME"), "QUIB"),
            deInstalacion(doble("TINGBRUTOSME"), "QUIB")};
}

// CTACLICOMP's columns by their place in the table.
constexpr int kControl = 78;
constexpr int kColumnasComprobante = 84;

// The audit text lists the installation columns and the export ones after the rest.
std::vector<int> ordenDiferenciasComprobante()
{
    std::vector<int> orden;
    for (int i = 0; i <= 74; ++i)
        orden.push_back(i);
    for (const int i : {79, 80, 81, 82, 83, 78, 75, 76, 77})
        orden.push_back(i);
    return orden;
}

// The insert names the table's columns in their order; CONTROL only in country "B" (the other
// installation columns are left out by the record where they do not belong).
QStringList nombresInsercion(bool conControl)
{
    static const std::vector<Campo> campos = camposCtaclicomp();
    QStringList nombres;
    for (int i = 0; i < kColumnasComprobante; ++i)
        if (i != kControl || conControl)
            nombres << campos[static_cast<std::size_t>(i)].nombre;
    return nombres;
}

std::vector<Campo> camposCtacli()
{
    return {clave(texto("CLIENTE", 15)),
            clave(texto("CABEZA", 12)),
            clave(texto("CODCABEZA", 2)),
            clave(texto("APLICADO", 12)),
            clave(texto("CODAPLICAD", 2)),
            texto("NROINTERNO", 12),
            texto("LETRA", 1, "A"),
            texto("NROREAL", 12),
            texto("CONDCOMPRA", 3),
            texto("MONEDAORIG", 1, "L"),
            fecha("FECEMISION"),
            fecha("FECVENC"),
            texto("VENDEDOR", 3),
            entero("SIGNO", 1),
            entero("SIGNOSALDO", 1),
            doble("TOTALML"),
            doble("SALDOML"),
            doble("TOTALME"),
            doble("SALDOME"),
            doble("COTIZACION"),
            texto("RAZSOCIAL", 60),
            texto("USOINTERNO", 14),
            fechaHora("FECALTA"),
            texto("USUARIO", 8),
            fechaHora("FECMOD"),
            texto("USRMOD", 8),
            fecha("FECTRANS"),
            fecha("FECANULACION"),
            texto("NROREALCLI", 15),
            texto("REFERENCIA", 30),
            texto("XFILLER", 30),
            deInstalacion(texto("KURVELCOMEN", 60), "KURV"),
            fueraDeAuditoria(deInstalacion(doble("COMISIONML"), "KOFN,MOBO")),
            fueraDeAuditoria(deInstalacion(doble("COMISIONME"), "KOFN,MOBO"))};
}

// CTACLI's columns that a read by internal number leaves out, by their place in the table.
constexpr int kCtaNroRealCli = 28;
constexpr int kCtaReferencia = 29;
constexpr int kCtaKurvelcomen = 31;

// CTACLITASAS and CTACLIRETEN in the order of their inserts.
std::vector<Campo> camposCtaclitasas()
{
    return {clave(texto("CLIENTE", 15)),
            clave(texto("NROINTERNO", 12)),
            clave(texto("CODIGO", 2)),
            clave(texto("TASA", 1)),
            simple("ALICUOTA"),
            doble("GRAVADOML"),
            doble("NOGRAVADOML"),
            doble("IVAML"),
            doble("IVANOIML"),
            doble("GRAVADOME"),
            doble("NOGRAVADOME"),
            doble("IVAME"),
            doble("IVANOIME")};
}

std::vector<Campo> camposCtaclireten()
{
    return {clave(texto("CLIENTE", 15)),
            clave(texto("NROINTERNO", 12)),
            clave(texto("CODIGO", 2)),
            clave(texto("TIPO", 1)),
            clave(texto("JURISDICCION", 2)),
            fecha("FECRETEN"),
            texto("NROOP", 12),
            doble("IMPRETEN"),
            texto("CARTA", 20),
            texto("REGIMEN", 3)};
}

// The audit text of a retention names its jurisdiction last.
QStringList diferenciasReten()
{
    return {QStringLiteral("CLIENTE"),     QStringLiteral("NROINTERNO"), QStringLiteral("CODIGO"),
            QStringLiteral("TIPO"),        QStringLiteral("FECRETEN"),   QStringLiteral("NROOP"),
            QStringLiteral("IMPRETEN"),    QStringLiteral("CARTA"),      QStringLiteral("REGIMEN"),
            QStringLiteral("JURISDICCION")};
}

// The supplier side keeps only the columns the shared routines write or read.
void textos(std::vector<Campo> &c, std::initializer_list<std::pair<const char *, int>> lista)
{
    for (const auto &[nombre, largo] : lista)
        c.push_back(texto(nombre, largo));
}

void fechas(std::vector<Campo> &c, std::initializer_list<const char *> lista)
{
    for (const char *nombre : lista)
        c.push_back(fecha(nombre));
}

// Every amount held in local and in foreign currency.
void importes(std::vector<Campo> &c, std::initializer_list<const char *> lista)
{
    for (const char *nombre : lista)
        for (const char *moneda : {"ML", "ME"})
            c.push_back({QString::fromLatin1(nombre) + QString::fromLatin1(moneda), T::Doble});
}

std::vector<Campo> camposCtaprocomp()
{
    std::vector<Campo> c{clave(texto("PROVEEDOR", 15)), clave(texto("NROINTERNO", 12)),
                         clave(texto("CODIGO", 2))};
    textos(c, {{"NROREAL", 12},
               {"REFERENCIA", 30},
               {"LETRA", 1},
               {"RAZSOCIAL", 60},
               {"CUIT", 15},
               {"OPERACION", 2},
               {"REMITO", 12},
               {"DESPACHO", 16},
               {"USOINTERNO", 14},
               {"CONCEPTO", 60},
               {"FISCAL", 1},
               {"MONEDAIMP", 1},
               {"MONEDAORIG", 1},
               {"IMPUTACION", 12},
               {"CCOSTOS", 12},
               {"ANEGOCIO", 12}});
    fechas(c, {"FECEMISION", "FECVENC", "FECANULACION"});
    c.push_back(doble("SIGNO"));
    c.push_back(doble("SIGNOSALDO"));
    c.push_back(doble("COTIZACION"));
    importes(c, {"GRAVT1", "NOGRAVT1", "IVAT1", "IVANOIT1", "PERCIB", "PERCIVA", "IMPINT", "TOTAL",
                 "RECFIN", "DESCART", "BONIFIC"});
    textos(c, {{"CODRETGAN", 3},
               {"ORDENCPRA", 12},
               {"ORIGEN", 3},
               {"ADUANA", 3},
               {"DESTINACION", 4},
               {"ANIODESP", 4},
               {"CLASIFICACION", 1}});
    fechas(c, {"FECCONTAB", "FECHADESP", "FECSUB"});
    importes(c, {"PERCADU", "GRAVGAN", "PERCVA", "PERCOTR"});
    return c;
}

std::vector<Campo> camposCtapro()
{
    std::vector<Campo> c{clave(texto("PROVEEDOR", 15)), clave(texto("CABEZA", 12)),
                         clave(texto("CODCABEZA", 2)), clave(texto("APLICADO", 12)),
                         clave(texto("CODAPLICAD", 2))};
    textos(c, {{"NROINTERNO", 12},
               {"NROREAL", 12},
               {"LETRA", 1},
               {"RAZSOCIAL", 60},
               {"USOINTERNO", 14},
               {"REFERENCIA", 30},
               {"MONEDAORIG", 1},
               {"CONDCOMPRA", 3}});
    fechas(c, {"FECEMISION", "FECVENC", "FECANULACION"});
    for (const char *numero : {"SIGNO", "SIGNOSALDO", "COTIZACION"})
        c.push_back(doble(numero));
    importes(c, {"TOTAL", "SALDO"});
    // The approval date: the payment orders' picker lists only approved vouchers.
    fechas(c, {"FECCONTAB", "FECAPROB"});
    return c;
}

// Constant-initialised: test programs register the tables while statics are still being built.
constexpr QLatin1StringView kCtaclicomp("CTACLICOMP");
constexpr QLatin1StringView kCtaprocomp("CTAPROCOMP");
constexpr QLatin1StringView kCtacli("CTACLI");
constexpr QLatin1StringView kCtapro("CTAPRO");

QString clienteClave(const QString &id, const QString &propio)
{
    return id.trimmed().isEmpty() ? propio : id;
}

QVariantList textosEnlazados(std::initializer_list<QString> textos)
{
    QVariantList v;
    for (const QString &t : textos)
        v << ValorTexto(t);
    return v;
}

} // namespace

// --- ClsCtaclicomp -------------------------------------------------------------------------

ClsCtaclicomp::ClsCtaclicomp()
    : RegistroBase(kCtaclicomp, QStringLiteral("Comprobante"),
                   DescripcionTabla::Columnas(camposCtaclicomp()), Sellos{})
{
    setOrdenDeTabla(ordenDiferenciasComprobante());
    setOrdenDeInsercion(nombresInsercion(false));
}

Esquema::Tabla ClsCtaclicomp::Descripcion()
{
    // A seller's deletion asks whether any voucher names the seller.
    return DescripcionTabla::Tabla(kCtaclicomp, camposCtaclicomp(), false,
                                   {{QStringLiteral("VENDEDOR")}});
}

Esquema::Tabla ClsCtaclicomp::TablaPercepciones()
{
    return DescripcionTabla::Tabla(QStringLiteral("CTACLIPERCEP"),
                                   {clave(texto("CLIENTE", 15)), clave(texto("NROINTERNO", 12)),
                                    clave(texto("CODIGO", 2)), clave(texto("JURISDICCION", 2)),
                                    texto("SITUACION", 1), doble("ALICUOTA"), doble("IMPORTEML"),
                                    doble("IMPORTEME"), doble("COEFICIENTE")},
                                   false);
}

QString ClsCtaclicomp::TextoDeClave(const QStringList & /*claves*/) const
{
    // "Comprobante  Inexistente.": the warnings name no key.
    return {};
}

bool ClsCtaclicomp::Leer(const QString &IDCliente, const QString &IDNroInterno,
                         const QString &IDCodigo, bool MensajeInexistente, const QString &Clausula)
{
    return LeerPorClave({IDCliente, IDNroInterno, IDCodigo}, MensajeInexistente, Clausula);
}

bool ClsCtaclicomp::Existe(const QString &IDCliente, const QString &IDNroInterno,
                           const QString &IDCodigo, bool MensajeExistente)
{
    return ExistePorClave({IDCliente, IDNroInterno, IDCodigo}, MensajeExistente);
}

bool ClsCtaclicomp::Grabar(const QString &opcion, const QString &clausula)
{
    if (clausula.trimmed().isEmpty() && opcion == QLatin1String("I")) {
        if (NROREALCLI().trimmed().isEmpty())
            setNROREALCLI(CLIENTE());
        if (NroReal().trimmed().isEmpty())
            setNroReal(NROINTERNO());
        if (HASTAFAC().trimmed().isEmpty())
            setHASTAFAC(NroReal().right(8));
        setOrdenDeInsercion(nombresInsercion(ConexionActiva() != nullptr &&
                                             ConexionActiva()->PAIS == QLatin1String("B")));
    }
    return RegistroBase::Grabar(opcion, clausula);
}

bool ClsCtaclicomp::Anular(const QString &cliente, const QString &nroInterno, const QString &codigo)
{
    const QString titulo = QStringLiteral("Anulando Comprobante");
    clsConexion &cn = *ConexionActiva();
    QVariantList valores{QDate::currentDate(), ValorTexto(cn.AppUserLoggin),
                         QDateTime::currentDateTime()};
    valores +=
        textosEnlazados({clienteClave(cliente, CLIENTE()), clienteClave(nroInterno, NROINTERNO()),
                         clienteClave(codigo, CODIGO())});
    qint32 afectados = 0;
    if (!ejecuto(QStringLiteral("UPDATE CTACLICOMP SET FECANULACION=?,USRMOD=?,FECMOD=?,SIGNO=0,"
                                "SIGNOSALDO=0 WHERE CLIENTE = ? AND NROINTERNO = ? AND CODIGO = ?"),
                 valores, titulo, &afectados))
        return false;
    if (afectados > 0)
        return true;
    // Annulling what is not there is no annulment: the caller must not post as if it were.
    aviso(QStringLiteral("Comprobante  Inexistente."), titulo);
    return false;
}

bool ClsCtaclicomp::Eliminar(const QString &cliente, const QString &nroInterno,
                             const QString &codigo)
{
    const QString c = clienteClave(cliente, CLIENTE());
    const QString n = clienteClave(nroInterno, NROINTERNO());
    const QString k = clienteClave(codigo, CODIGO());
    clsConexion &cn = *ConexionActiva();
    Transaccion t(cn);
    if (!t.Iniciada()) {
        MuestroError(QStringLiteral("Eliminando Comprobante"));
        return false;
    }
    const std::pair<const char *, const char *> dependientes[] = {
        {"CTACLITASAS", "Eliminando Tasas del Comprobante"},
        {"CTACLIRETEN", "Eliminando Retenciones"},
        {"CTACLIPERCEP", "Eliminando Percepciones"}};
    for (const auto &[tabla, titulo] : dependientes)
        if (!cn.Execute(cn.DeleteFrom + QLatin1Char(' ') + QLatin1String(tabla) +
                            QStringLiteral(" WHERE CLIENTE = ? AND NROINTERNO = ? AND CODIGO = ?"),
                        textosEnlazados({c, n, k}), QString::fromLatin1(titulo))) {
            MuestroError(QStringLiteral("Eliminando Comprobante"));
            return false;
        }
    const Conocido antes = LoConocido();
    if (!EliminarPorClave({c, n, k}) || !t.commit()) {
        VuelvoA(antes);
        return false;
    }
    return true;
}

std::vector<ClsCtaclicomp::Sentencia> ClsCtaclicomp::SentenciasRenumerar(const QString &cliente,
                                                                         const QString &nroInterno,
                                                                         const QString &codigo,
                                                                         const QString &nuevoNumero)
{
    const QString enCuenta = QStringLiteral("Actualizando Numero Real en Cuenta Corriente");
    std::vector<Sentencia> s = {
        {QStringLiteral("UPDATE CTACLICOMP SET NROINTERNO=?,NROREAL=?,HASTAFAC=? WHERE CLIENTE=? "
                        "AND NROINTERNO=? AND CODIGO=?"),
         textosEnlazados(
             {nuevoNumero, nuevoNumero, nuevoNumero.right(8), cliente, nroInterno, codigo}),
         QStringLiteral("Actualizando Numero Real del Comprobante"), true}};
    const std::pair<const char *, const char *> dependientes[] = {
        {"CTACLITASAS", "Actualizando Numero Real de las Tasas"},
        {"CTACLIPERCEP", "Actualizando Numero Real de las Percepciones"},
        {"CTACLIRETEN", "Actualizando Numero Real de las Retenciones"}};
    for (const auto &[tabla, titulo] : dependientes)
        s.push_back({QStringLiteral("UPDATE ") + QLatin1String(tabla) +
                         QStringLiteral(" SET NROINTERNO=? WHERE CLIENTE=? AND NROINTERNO=? AND "
                                        "CODIGO=?"),
                     textosEnlazados({nuevoNumero, cliente, nroInterno, codigo}),
                     QString::fromLatin1(titulo)});
    // In the ledger a row's own voucher is named by NROINTERNO and CODAPLICAD: the rows of
    // other vouchers under this head (a receipt applied to it) keep theirs and only follow the
    // head; the head row itself is this voucher's and takes its new number.
    s.push_back({QStringLiteral("UPDATE CTACLI SET CABEZA=?,NROINTERNO=?,NROREAL=? WHERE "
                                "CLIENTE=? AND CABEZA=? AND CODCABEZA=? AND APLICADO=?"),
                 textosEnlazados({nuevoNumero, nuevoNumero, nuevoNumero, cliente, nroInterno,
                                  codigo, kSinAplicar}),
                 enCuenta});
    s.push_back({QStringLiteral("UPDATE CTACLI SET CABEZA=? WHERE CLIENTE=? AND CABEZA=? AND "
                                "CODCABEZA=? AND APLICADO<>?"),
                 textosEnlazados({nuevoNumero, cliente, nroInterno, codigo, kSinAplicar}),
                 enCuenta});
    s.push_back(
        {QStringLiteral("UPDATE CTACLI SET NROINTERNO=?,NROREAL=?,APLICADO=? WHERE "
                        "CLIENTE=? AND APLICADO=? AND CODAPLICAD=?"),
         textosEnlazados({nuevoNumero, nuevoNumero, nuevoNumero, cliente, nroInterno, codigo}),
         enCuenta});
    return s;
}

bool ClsCtaclicomp::ActualizaNroreal(const QString &cliente, const QString &nroInterno,
                                     const QString &codigo, const QString &nuevoNumero,
                                     const QString &concepto)
{
    const QString informe = QStringLiteral("Actualizando Numero Real");
    const bool renumera = nuevoNumero != nroInterno;
    const bool conConcepto = !concepto.trimmed().isEmpty();
    if (!renumera && !conConcepto)
        return true;
    clsConexion &cn = *ConexionActiva();
    Transaccion t(cn);
    if (!t.Iniciada()) {
        MuestroError(informe);
        return false;
    }
    const auto corro = [&](const Sentencia &s) {
        qint32 afectados = 0;
        if (!cn.Execute(s.texto, s.valores, s.titulo, &afectados)) {
            MuestroError(informe);
            return false;
        }
        if (s.unaFila && afectados == 0) {
            aviso(QStringLiteral("Comprobante  Inexistente."), informe);
            return false;
        }
        return true;
    };
    // The concept goes on the row before it takes its new number.
    if (conConcepto &&
        !corro({QStringLiteral("UPDATE CTACLICOMP SET CONCEPTO=? WHERE CLIENTE=? AND "
                               "NROINTERNO=? AND CODIGO=?"),
                {ValorTexto(concepto), ValorTexto(cliente), ValorTexto(nroInterno),
                 ValorTexto(codigo)},
                QStringLiteral("Actualizando Numero Real del Comprobante"),
                true}))
        return false;
    if (renumera)
        for (const Sentencia &s : SentenciasRenumerar(cliente, nroInterno, codigo, nuevoNumero))
            if (!corro(s))
                return false;
    if (!t.commit()) {
        MuestroError(informe);
        return false;
    }
    return true;
}

bool ClsCtaclicomp::ActualizaControl(const QString &cliente, const QString &nroInterno,
                                     const QString &codigo, const QString &control)
{
    if (ConexionActiva()->PAIS != QLatin1String("B"))
        return true;
    const QString titulo = QStringLiteral("Actualizando Codigo de Control");
    qint32 afectados = 0;
    if (!ejecuto(QStringLiteral("UPDATE CTACLICOMP SET CONTROL=? WHERE CLIENTE=? AND "
                                "NROINTERNO=? AND CODIGO=?"),
                 textosEnlazados({control, cliente, nroInterno, codigo}), titulo, &afectados))
        return false;
    if (afectados > 0)
        return true;
    aviso(QStringLiteral("Comprobante  Inexistente."), titulo);
    return false;
}

// --- ClsCtaprocomp -------------------------------------------------------------------------

ClsCtaprocomp::ClsCtaprocomp()
    : RegistroBase(kCtaprocomp, QStringLiteral("Comprobante"),
                   DescripcionTabla::Columnas(camposCtaprocomp()))
{
}

Esquema::Tabla ClsCtaprocomp::Descripcion()
{
    return DescripcionTabla::Tabla(kCtaprocomp, camposCtaprocomp(), false);
}

bool ClsCtaprocomp::Existe(const QString &IDProveedor, const QString &IDNroInterno,
                           const QString &IDCodigo, bool MensajeExistente)
{
    return ExistePorClave({IDProveedor, IDNroInterno, IDCodigo}, MensajeExistente);
}

// --- ClsCtacli -----------------------------------------------------------------------------

ClsCtacli::ClsCtacli()
    : RegistroBase(kCtacli, QStringLiteral("Cuenta Corriente"),
                   DescripcionTabla::Columnas(camposCtacli()), Sellos{})
{
}

Esquema::Tabla ClsCtacli::Descripcion()
{
    return DescripcionTabla::Tabla(kCtacli, camposCtacli(), false);
}

QString ClsCtacli::TextoDeClave(const QStringList & /*claves*/) const
{
    return {};
}

bool ClsCtacli::Leer(const QString &IDCliente, const QString &IDCabeza, const QString &IDCodCabeza,
                     const QString &IDAplicado, const QString &IDCodAplicad,
                     bool MensajeInexistente, const QString &Clausula)
{
    return LeerPorClave({IDCliente, IDCabeza, IDCodCabeza, IDAplicado, IDCodAplicad},
                        MensajeInexistente, Clausula);
}

bool ClsCtacli::LeerPorInterno(const QString &IDCliente, const QString &IDNroInterno,
                               const QString &IDCodigo, bool MensajeInexistente)
{
    // The columns this read leaves out are not selected: they stay empty as read, so that an
    // update writes them only when the caller sets them.
    const bool comision = ConexionActiva()->NMOD == QLatin1String("KOFN") ||
                          ConexionActiva()->NMOD == QLatin1String("MOBO");
    QStringList columnas;
    const std::vector<Campo> campos = camposCtacli();
    for (std::size_t i = 0; i < campos.size(); ++i) {
        const int c = static_cast<int>(i);
        if (c == kCtaNroRealCli || c == kCtaReferencia || c == kCtaKurvelcomen)
            continue;
        if (!comision && c > kCtaKurvelcomen)
            continue;
        columnas << campos[i].nombre;
    }
    const QVariantList valores = textosEnlazados({clienteClave(IDCliente, CLIENTE()),
                                                  clienteClave(IDNroInterno, NROINTERNO()),
                                                  clienteClave(IDCodigo, CODAPLICAD())});
    return LeerConsulta(QStringLiteral("SELECT ") + columnas.join(QLatin1Char(',')) +
                            QStringLiteral(" FROM CTACLI WHERE CLIENTE = ? AND NROINTERNO = ? AND "
                                           "CODAPLICAD = ? ORDER BY "
                                           "CABEZA,CODCABEZA,APLICADO,CODAPLICAD"),
                        valores, MensajeInexistente,
                        QStringLiteral("Cuenta Corriente  Inexistente."));
}

bool ClsCtacli::Existe(const QString &IDCliente, const QString &IDCabeza,
                       const QString &IDCodCabeza, const QString &IDAplicado,
                       const QString &IDCodAplicad, bool MensajeExistente)
{
    return ExistePorClave({IDCliente, IDCabeza, IDCodCabeza, IDAplicado, IDCodAplicad},
                          MensajeExistente);
}

bool ClsCtacli::bloqueoCabeza(const QString &cliente, const QString &cabeza,
                              const QString &codCabeza, bool &existe)
{
    clsConexion &cn = *ConexionActiva();
    const QString titulo = QStringLiteral("Actualizando el Saldo en Cuenta Corriente");
    Recordset rst;
    const QVariantList valores =
        textosEnlazados({cliente, cabeza, codCabeza, kSinAplicar, codCabeza});
    existe = cn.OpenRecordset(QStringLiteral("SELECT CLIENTE FROM CTACLI WHERE CLIENTE = ? AND "
                                             "CABEZA = ? AND CODCABEZA = ? AND APLICADO = ? AND "
                                             "CODAPLICAD = ?") +
                                  Dialecto::Bloqueando(cn.TipoDeBase),
                              valores, rst, cn.TipoDeCursor, cn.UbicacionCursor,
                              QStringLiteral("Leyendo Cuenta Corriente"));
    if (cn.Fallo()) {
        MuestroError(titulo);
        return false;
    }
    return true;
}

bool ClsCtacli::ActualizarSaldo(const QString &cliente, const QString &cabeza,
                                const QString &codCabeza)
{
    const QString titulo = QStringLiteral("Actualizando el Saldo en Cuenta Corriente");
    Transaccion t(*ConexionActiva());
    if (!t.Iniciada()) {
        MuestroError(titulo);
        return false;
    }
    // The head row first, so that the sum sees every row another workstation applied to the
    // head before this one and none can be applied until this one's transaction ends.
    bool hayCabeza = false;
    if (!bloqueoCabeza(cliente, cabeza, codCabeza, hayCabeza) ||
        (hayCabeza && !recalculo(cliente, cabeza, codCabeza)))
        return false;
    if (!t.commit()) {
        MuestroError(titulo);
        return false;
    }
    return true;
}

bool ClsCtacli::recalculo(const QString &cliente, const QString &cabeza, const QString &codCabeza)
{
    clsConexion &cn = *ConexionActiva();
    const QString titulo = QStringLiteral("Actualizando el Saldo en Cuenta Corriente");
    Recordset rst;
    const bool conSuma =
        cn.OpenRecordset(QStringLiteral("SELECT SUM(TOTALML * SIGNO * SIGNOSALDO) AS SALML, "
                                        "SUM(TOTALME * SIGNO * SIGNOSALDO) AS SALME FROM CTACLI "
                                        "WHERE CLIENTE = ? AND CABEZA = ? AND CODCABEZA = ?"),
                         textosEnlazados({cliente, cabeza, codCabeza}), rst, cn.TipoDeCursor,
                         cn.UbicacionCursor, QStringLiteral("Leyendo Cuenta Corriente"));
    if (cn.Fallo()) {
        MuestroError(titulo);
        return false;
    }
    double ml = 0;
    double me = 0;
    if (conSuma) {
        ml = cn.Redondear(rst.Fields(0).toDouble(), 2);
        me = cn.Redondear(rst.Fields(1).toDouble(), 2);
    }
    rst.Close();
    if (!cn.Execute(QStringLiteral("UPDATE CTACLI SET SALDOML = ?, SALDOME = ? WHERE CLIENTE = ? "
                                   "AND CABEZA = ? AND CODCABEZA = ? AND APLICADO = ? AND "
                                   "CODAPLICAD = ?"),
                    QVariantList{ml, me} +
                        textosEnlazados({cliente, cabeza, codCabeza, kSinAplicar, codCabeza}),
                    titulo)) {
        MuestroError(titulo);
        return false;
    }
    return true;
}

bool ClsCtacli::Grabar(const QString &opcion, const QString &clausula)
{
    const bool sinClausula = clausula.trimmed().isEmpty();
    if (sinClausula && opcion != QLatin1String("I") && opcion != QLatin1String("U"))
        return true;
    const Conocido antes = LoConocido();
    const auto vuelvo = [&] {
        VuelvoA(antes);
        return false;
    };
    Transaccion t(*ConexionActiva());
    if (!t.Iniciada()) {
        MuestroError(QStringLiteral("Cuenta Corriente"));
        return false;
    }
    bool hayCabeza = false;
    if (!bloqueoCabeza(CLIENTE(), Cabeza(), CODCABEZA(), hayCabeza))
        return vuelvo();
    if (!grabo(opcion, clausula))
        return vuelvo();
    // A head written just now is this transaction's, and so already held.
    if (!hayCabeza && !bloqueoCabeza(CLIENTE(), Cabeza(), CODCABEZA(), hayCabeza))
        return vuelvo();
    if ((hayCabeza && !recalculo(CLIENTE(), Cabeza(), CODCABEZA())) || !t.commit())
        return vuelvo();
    return true;
}

bool ClsCtacli::grabo(const QString &opcion, const QString &clausula)
{
    if (!clausula.trimmed().isEmpty() || opcion != QLatin1String("I"))
        return RegistroBase::Grabar(opcion, clausula);
    setFECMOD({});
    setUSRMOD({});
    const bool aplicacion = APLICADO() != kSinAplicar;
    if (NROINTERNO().isEmpty())
        setNROINTERNO(aplicacion ? APLICADO() : Cabeza());
    if (NroReal().isEmpty())
        setNroReal(NROINTERNO());
    if (NROREALCLI().trimmed().isEmpty())
        setNROREALCLI(CLIENTE());
    // The opening balance, which the recomputation right after replaces.
    setSALDOML(aplicacion ? 0 : TOTALML() * Signo() * SIGNOSALDO());
    setSALDOME(aplicacion ? 0 : TOTALME() * Signo() * SIGNOSALDO());
    return RegistroBase::Grabar(opcion);
}

bool ClsCtacli::Eliminar(const QString &cliente, const QString &cabeza, const QString &codCabeza,
                         const QString &aplicado, const QString &codAplicad)
{
    const QStringList k = clavesEfectivas({cliente, cabeza, codCabeza, aplicado, codAplicad});
    const Conocido antes = LoConocido();
    Transaccion t(*ConexionActiva());
    if (!t.Iniciada()) {
        MuestroError(QStringLiteral("Eliminando Cuenta Corriente"));
        return false;
    }
    const bool aplicacion = k[3] != kSinAplicar;
    bool hayCabeza = false;
    if ((aplicacion && !bloqueoCabeza(k[0], k[1], k[2], hayCabeza)) || !EliminarPorClave(k) ||
        (hayCabeza && !recalculo(k[0], k[1], k[2])) || !t.commit()) {
        VuelvoA(antes);
        return false;
    }
    return true;
}

bool ClsCtacli::Anular(const QString &cliente, const QString &cabeza, const QString &codCabeza,
                       const QString &aplicado, const QString &codAplicad)
{
    const QString titulo = QStringLiteral("Anulando Cuenta Corriente");
    const QStringList k = clavesEfectivas({cliente, cabeza, codCabeza, aplicado, codAplicad});
    clsConexion &cn = *ConexionActiva();
    Transaccion t(cn);
    if (!t.Iniciada()) {
        MuestroError(titulo);
        return false;
    }
    const bool aplicacion = k[3] != kSinAplicar;
    bool hayCabeza = false;
    if (aplicacion && !bloqueoCabeza(k[0], k[1], k[2], hayCabeza))
        return false;
    QVariantList valores{QDate::currentDate(), ValorTexto(cn.AppUserLoggin),
                         QDateTime::currentDateTime()};
    for (const QString &parte : k)
        valores << ValorTexto(parte);
    qint32 afectados = 0;
    if (!ejecuto(QStringLiteral("UPDATE CTACLI SET FECANULACION=?,USRMOD=?,FECMOD=?,TOTALML=0,"
                                "SALDOML=0,TOTALME=0,SALDOME=0,SIGNO=0,SIGNOSALDO=0 WHERE "
                                "CLIENTE = ? AND CABEZA = ? AND CODCABEZA = ? AND APLICADO = ? "
                                "AND CODAPLICAD = ?"),
                 valores, titulo, &afectados))
        return false;
    if (afectados == 0) {
        aviso(QStringLiteral("Cuenta Corriente  Inexistente."), titulo);
        return false;
    }
    if (hayCabeza && !recalculo(k[0], k[1], k[2]))
        return false;
    if (!t.commit()) {
        MuestroError(titulo);
        return false;
    }
    return true;
}

// --- ClsCtaclitasas -----------------------------------------------------------------------

ClsCtaclitasas::ClsCtaclitasas()
    : RegistroBase(QStringLiteral("CTACLITASAS"), QStringLiteral("Tasas"),
                   DescripcionTabla::Columnas(camposCtaclitasas()))
{
}

Esquema::Tabla ClsCtaclitasas::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("CTACLITASAS"), camposCtaclitasas(), false);
}

QString ClsCtaclitasas::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Tasa Existente.") : QStringLiteral("Tasa Inexistente.");
}

bool ClsCtaclitasas::Leer(const QString &IDCliente, const QString &IDNrointerno,
                          const QString &IDCodigo, const QString &IDTasa, bool MensajeInexistente,
                          const QString &poClausula)
{
    return LeerPorClave({IDCliente, IDNrointerno, IDCodigo, IDTasa}, MensajeInexistente,
                        poClausula);
}

bool ClsCtaclitasas::Existe(const QString &IDCliente, const QString &IDNrointerno,
                            const QString &IDCodigo, const QString &IDTasa, bool MensajeExistente)
{
    return ExistePorClave({IDCliente, IDNrointerno, IDCodigo, IDTasa}, MensajeExistente);
}

bool ClsCtaclitasas::Eliminar(const QString &IDCliente, const QString &IDNrointerno,
                              const QString &IDCodigo, const QString &IDTasa)
{
    return EliminarPorClave({IDCliente, IDNrointerno, IDCodigo, IDTasa});
}

// --- ClsCtaclireten -----------------------------------------------------------------------

ClsCtaclireten::ClsCtaclireten()
    : RegistroBase(QStringLiteral("CTACLIRETEN"), QStringLiteral("Retenciones Clientes"),
                   DescripcionTabla::Columnas(camposCtaclireten()))
{
    setOrdenDeTabla(diferenciasReten());
    QStringList insercion;
    for (const Campo &c : camposCtaclireten())
        insercion << c.nombre;
    setOrdenDeInsercion(insercion);
}

Esquema::Tabla ClsCtaclireten::Descripcion()
{
    return DescripcionTabla::Tabla(QStringLiteral("CTACLIRETEN"), camposCtaclireten(), false);
}

QString ClsCtaclireten::Aviso(bool existente, const QStringList & /*claves*/) const
{
    return existente ? QStringLiteral("Retención  Existente.")
                     : QStringLiteral(" Retención  Inexistente.");
}

bool ClsCtaclireten::Leer(const QString &IDCliente, const QString &IDNrointerno,
                          const QString &IDCodigo, const QString &IDTipo,
                          const QString &IDJurisdiccion, bool MensajeInexistente,
                          const QString &poClausula)
{
    return LeerPorClave({IDCliente, IDNrointerno, IDCodigo, IDTipo, IDJurisdiccion},
                        MensajeInexistente, poClausula);
}

bool ClsCtaclireten::Existe(const QString &IDCliente, const QString &IDNrointerno,
                            const QString &IDCodigo, const QString &IDTipo,
                            const QString &IDJurisdiccion, bool MensajeExistente)
{
    return ExistePorClave({IDCliente, IDNrointerno, IDCodigo, IDTipo, IDJurisdiccion},
                          MensajeExistente);
}

bool ClsCtaclireten::Eliminar(const QString &IDCliente, const QString &IDNrointerno,
                              const QString &IDCodigo)
{
    return ejecuto(ConexionActiva()->DeleteFrom +
                       QStringLiteral(" CTACLIRETEN WHERE CLIENTE = ? AND NROINTERNO = ? AND "
                                      "CODIGO = ?"),
                   textosEnlazados({clienteClave(IDCliente, CLIENTE()),
                                    clienteClave(IDNrointerno, NROINTERNO()),
                                    clienteClave(IDCodigo, CODIGO())}),
                   QStringLiteral("Eliminando Retenciones Clientes"));
}

// --- ClsCtapro -----------------------------------------------------------------------------

ClsCtapro::ClsCtapro()
    : RegistroBase(kCtapro, QStringLiteral("Aplicación"),
                   DescripcionTabla::Columnas(camposCtapro()))
{
}

Esquema::Tabla ClsCtapro::Descripcion()
{
    return DescripcionTabla::Tabla(kCtapro, camposCtapro(), false);
}
