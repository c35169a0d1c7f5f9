#include "ImpresionCtaCte.h"

#include "CamposImpresionCtaCte.h"
#include "DatosGenerales.h"
#include "DestinoComprobante.h"
#include "ImpresionWindows.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasDorselControl.h"
#include "RutinasDorselFormatos.h"
#include "RutinasDorselImpresion.h"
#include "RutinasDorselPercepciones.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasImpresionListado.h"
#include "RutinasSarvelTiposComprobante.h"
#include "Sistema.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"
#include "TextoComentario.h"

#include <QTime>

#include <vector>

namespace CtaCteClientes {

namespace {

using RutinasDorsel::FormatoComprobante;
using RutinasDorsel::LineasImpresion;

// A copy row of the voucher's code as the run takes it.
struct CopiaCtaCte
{
    RutinasSarvel::CopiaComprobante copia;
    QString nombre;
    FormatoComprobante formato;
};

// The valued copy rows of the code that go to paper, or those that go by mail.
std::vector<CopiaCtaCte> copiasCtaCte(const SesionCtaCteClientes &s, bool mail)
{
    const QString tipo = s.SucursalElectronica ? QStringLiteral("CE") : s.codigo.tipo;
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("CLAVE,FUNCION"),
                                   QStringLiteral("SI141") + tipo + s.codigo.formato.left(1));
    std::vector<CopiaCtaCte> copias;
    for (; !rst.Eof(); rst.MoveNext()) {
        CopiaCtaCte c;
        c.copia = RutinasSarvel::DesarmoCopiaComprobante(
            rst.Texto(QStringLiteral("FUNCION")).leftJustified(100), s.LetraComprobante);
        if (c.copia.valorizada != QLatin1String("S") ||
            (c.copia.mail == QLatin1String("S")) != mail)
            continue;
        c.nombre = RutinasSarvel::ReemplazoNombreComprobante(c.copia.nombre, s.codigo.tipo);
        if (c.nombre.trimmed().isEmpty())
            c.nombre = s.codigo.descripcion.trimmed();
        RutinasDorsel::LeoFormatoComprobante(c.copia.formato, c.formato);
        copias.push_back(std::move(c));
    }
    return copias;
}

// One copy: header, blank lines, the concept lines (the amounts on the first only), foot and
// the closing lines. False once the user cancelled the output.
bool imprimoCopiaCtaCte(const SesionCtaCteClientes &s, const Cabecera &c, const CopiaCtaCte &fila,
                        CopiaImpresionCtaCte datos, DestinoComprobante &destino,
                        const QStringList &concepto)
{
    const FormatoComprobante &f = fila.formato;
    const QString empresa = DatosGenerales.NombreEmpresa.trimmed();
    bool conEmpresa = false;
    datos.nombre = fila.nombre;
    datos.leyenda = fila.copia.leyenda;
    datos.claveFormato = fila.copia.formato;
    const auto imprimo = [&](const LineasImpresion &l, int n) {
        conEmpresa =
            conEmpresa || (!empresa.isEmpty() && l.Lineas[std::size_t(n)].contains(empresa));
        return destino.Linea(l.Lineas[std::size_t(n)], l.Control[1][std::size_t(n)],
                             l.Control[2][std::size_t(n)]);
    };
    const auto blancos = [&](int n) {
        for (int i = 0; i < n; ++i)
            if (!destino.Linea(QString(), {}, {}))
                return false;
        return true;
    };
    destino.Fondo(f);
    LineasImpresion cabeza;
    QString seccion = QStringLiteral("C");
    const QStringList textos = TextosCabeceraCtaCte(s, c, datos);
    RutinasDorsel::ArmoLineasImpresion(int(f.Cabeza.size()), seccion, f, cabeza, {}, {}, textos);
    for (int n = 1; n <= f.MaximoCabeza; ++n)
        if (!imprimo(cabeza, n))
            return false;
    if (!blancos(fila.copia.lineasCabecera))
        return false;
    QList<double> importes = ImportesItemCtaCte(s, c);
    for (int n = 0; n < fila.copia.lineasItems; ++n) {
        LineasImpresion item;
        seccion = QStringLiteral("I");
        RutinasDorsel::ArmoLineasImpresion(int(f.Items.size()), seccion, f, item, {}, importes,
                                           TextosItemCtaCte(concepto.value(n)));
        importes.fill(0);
        if (!imprimo(item, 1))
            return false;
    }
    LineasImpresion pie;
    seccion = QStringLiteral("P");
    RutinasDorsel::ArmoLineasImpresion(int(f.Pie.size()), seccion, f, pie, ImportesPieCtaCte(s, c),
                                       {}, TextosPieCtaCte(s, c, datos));
    for (int n = 1; n <= f.MaximoPie; ++n)
        if (!imprimo(pie, n))
            return false;
    // The company's name closes a copy that did not print it.
    if (!destino.Linea(conEmpresa ? QString() : empresa, {}, {}))
        return false;
    return blancos(fila.copia.lineasPie - 1);
}

} // namespace

void Impresion(SesionCtaCteClientes &s, Cabecera &c)
{
    s.CantidadReimpresiones = 0;
    if (s.codigo.formato.isEmpty() ||
        (s.SucursalElectronica && DatosGenerales.HabilitarFE != QLatin1String("S")))
        return;
    const QString tipo = s.SucursalElectronica ? QStringLiteral("CE") : s.codigo.tipo;
    if (!RutinasDorsel::ExistenCopiasComprobante(tipo, s.codigo.formato.left(1)))
        return;
    const QString email =
        s.clientes.LeerEmail(s.SucursalElectronica ? QStringLiteral("FE") : QStringLiteral("CO"))
            .trimmed();
    const QString numero = c.numeroS + c.numero;
    s.NumeroControlImpresion = RutinasDorsel::GraboControl(
        c.codigo, s.codigo.descripcion, QStringLiteral("Cuenta Corriente"), c.emision,
        s.codigo.tipo, s.LetraComprobante, numero, c.cliente, s.ocasional.razonSocial,
        s.importes.ml[kTotal], s.importes.me[kTotal]);
    CopiaImpresionCtaCte datos;
    QStringList auxiliares;
    RutinasDorsel::CargoCamposAuxiliares(QStringLiteral("C"), s.clientes, auxiliares);
    for (std::size_t i = 0; i < datos.auxiliares.size(); ++i)
        datos.auxiliares[i] = auxiliares.value(int(i));
    datos.hora = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    AutorizacionImpresaCtaCte(s, c, datos);
    // The lines the concept dialog gave, else those of the concept stored.
    const QStringList concepto =
        s.LineasLeyenda.isEmpty() ? s.ConceptoLeido.split(QStringLiteral("\r\n")) : s.LineasLeyenda;
    // The customer's number of copies, none for one that takes none on paper.
    const int copiasCliente = s.clientes.Propiedad(QStringLiteral("COPIASFACT")).toInt();
    const QString titulo = kTitulo;
    for (;;) {
        bool cancelado = false;
        for (const CopiaCtaCte &fila : copiasCtaCte(s, false)) {
            RegistroListado r;
            r.Destino = QStringLiteral("I");
            r.Impresora = fila.copia.impresora.trimmed();
            RutinasImpresion::AbroListado(r);
            if (r.Cancelado)
                return; // no copy, no question, no mail
            if (!c.numero.trimmed().isEmpty()) {
                r.DatosMail[0] = fila.nombre;
                r.DatosMail[1] =
                    RutinasDorsel::FormateoNumeroComprobante(numero, DatosGenerales.PAIS);
                r.DatosMail[2] = c.emision.toString(QStringLiteral("dd/MM/yy"));
                r.DatosMail[3] = c.cliente;
                r.DatosMail[4] = s.ocasional.razonSocial;
                r.MailDestinatarios = email;
                r.PDFArchivo = QStringLiteral("CC") + s.ClienteCuenta + QLatin1Char('-') + numero +
                               QLatin1Char('-') + c.codigo;
            }
            DestinoComprobante destino(r);
            for (int cc = 0; !cancelado && cc < copiasCliente; ++cc)
                for (int n = 0; !cancelado && n < fila.copia.copias; ++n) {
                    const Sistema::RelojDeArena reloj;
                    RutinasDorsel::AvisoColocarFormulario(
                        fila.copia.continuo, fila.nombre,
                        QLatin1Char('\'') + s.LetraComprobante + QLatin1Char('\''), titulo, r);
                    cancelado = !imprimoCopiaCtaCte(s, c, fila, datos, destino, concepto);
                }
            RutinasImpresion::PreparoImpresoraWindows(r, false);
            if (cancelado)
                break;
        }
        // Output cancelled while printing: the mail pass still runs.
        if (cancelado || RutinasDorsel::PreguntoImpresionCorrecta(titulo))
            break;
        ++datos.reimpresion;
        ++s.CantidadReimpresiones;
    }
    if (email.isEmpty())
        return;
    for (const CopiaCtaCte &fila : copiasCtaCte(s, true))
        for (int n = 0; n < fila.copia.copias; ++n) {
            QStringList lineas;
            DestinoComprobante destino(lineas);
            imprimoCopiaCtaCte(s, c, fila, datos, destino, concepto);
            RutinasDorsel::EnvioComprobanteMail(email, fila.nombre, lineas);
        }
}

QString ConceptoConComentario(const QString &concepto, const std::array<QString, 4> &comentario)
{
    QStringList lineas;
    if (!concepto.isEmpty())
        lineas << concepto;
    for (QString linea : comentario) {
        if (linea.trimmed().isEmpty())
            continue;
        while (linea.back().isSpace())
            linea.chop(1);
        lineas << linea;
    }
    return lineas.join(QStringLiteral("\r\n"));
}

bool ListadoFiscal(SesionCtaCteClientes &s, Cabecera &c, const QString &marcaFiscal,
                   const std::array<QString, 4> &comentario, SesionFacturacion::BuffersFiscales &b,
                   const SesionFacturacion::ImpresoraFiscal &impresora)
{
    using namespace SesionFacturacion;
    s.ConceptoLeido = ConceptoConComentario(s.ConceptoLeido, comentario);
    c.fiscal = marcaFiscal;

    b.Limpio();
    const auto corta = [](const QDate &d, const char *formato) {
        return d.isValid() ? d.toString(QString::fromLatin1(formato)) : QString();
    };
    const auto deCliente = [&s](const char *columna) {
        return s.clientes.Propiedad(QString::fromLatin1(columna)).toString().trimmed();
    };
    const SesionCtaCteClientes::Ocasional &o = s.ocasional;
    QStringList &t = b.TextosImpresion;
    t[0] = DatosGenerales.NombreEmpresa.trimmed();
    t[1] = c.cliente;
    t[2] = o.razonSocial;
    t[3] = o.domicilio;
    t[4] = o.codigoPostal;
    t[5] = o.localidad;
    t[6] = s.NombreProvincia;
    t[7] = o.cuit;
    t[8] = o.ingresosBrutos;
    t[9] = s.LetrasImpuesto()[2][0].trimmed();
    t[16] = s.condicion.nombre;
    t[17] = corta(c.emision, "dd/MM/yy");
    t[18] = corta(c.vencimiento, "dd/MM/yy");
    t[19] = deCliente("COBRANZAS");
    t[20] = deCliente("DOMENTREGA");
    t[25] = c.vendedor;
    t[26] = s.vendedor.Propiedad(QStringLiteral("APEYNOM")).toString().trimmed();
    t[27] = (c.monedaImpresion == QLatin1String("E") ? DatosGenerales.MonedaExt
                                                     : DatosGenerales.MonedaLocal)
                .trimmed();
    t[28] = s.LetraComprobante;
    t[38] = s.NumeroAplicado;
    t[39] = QStringLiteral("Hoja 1 de 1.");
    t[40] = corta(c.emision, "dd");
    t[42] = corta(c.emision, "yy");
    t[44] = deCliente("CONTACTO");
    t[45] = deCliente("TELEFONOS");
    QStringList &f = b.DatosFiscales;
    // The driver reads the voucher's letter from the first slot.
    f[1] = s.LetraComprobante;
    f[2] = s.CondicionIvaAfip;
    f[3] = s.clientes.CodigoCUIT();
    f[4] = s.codigo.tipo;

    const auto fallo = [&c] {
        c.numeroS.clear();
        c.numero.clear();
        return false;
    };
    if (!impresora(QLatin1String(kFiscalAbro), b))
        return fallo();
    b.DocumentoFiscalAbierto = DocumentoFiscal::Comprobante;

    const std::array<double, kCamposImporte> &ml = s.importes.ml;
    t.fill(QString(), 71);
    QList<double> &item = b.NumerosItemImpresion;
    item.fill(0, 31);
    item[2] = 1;
    item[20] = ml[kInternos];
    item[23] = RutinasGenerales::RedondeoImportes(ml[kGravado] + ml[kNoGravado]);
    if (ml[kGravado] != 0) {
        item[4] = RutinasGenerales::RedondeoDecimales(ml[kIva] / ml[kGravado] * 100, 1);
        item[22] = ml[kInternos] / ml[kGravado];
    }
    t[13] = comentario[0];
    for (std::size_t i = 1; i < comentario.size(); ++i)
        t[19] += comentario[i].left(50).leftJustified(50);
    t[2] = QStringLiteral(".");
    if (!impresora(QLatin1String(kFiscalItem), b))
        return fallo();

    t.fill(QString(), 71);
    QList<double> &pie = b.NumerosImpresion;
    pie.fill(0, 71);
    pie[7] = ml[kNoInscripto];
    pie[9] = ml[kPercepcionIva];
    pie[10] = ml[kTotal];
    RutinasDorsel::CargoPercepcionesImpresion(QStringLiteral("L"), c.monedaImpresion,
                                              s.importes.percepciones, 0, 1, pie, t,
                                              QStringLiteral("S"));
    if (!impresora(QLatin1String(kFiscalCierro), b))
        return fallo();
    b.DocumentoFiscalAbierto = DocumentoFiscal::Ninguno;
    // The driver leaves the number the printer gave in the first text.
    c.numeroS = t[0].left(4);
    c.numero = t[0].right(8);
    return true;
}

AnulacionFiscal AnuloFiscal(Cabecera &c, SesionFacturacion::BuffersFiscales &buffers,
                            const SesionFacturacion::ImpresoraFiscal &impresora)
{
    if (buffers.DocumentoFiscalAbierto != SesionFacturacion::DocumentoFiscal::Comprobante)
        return AnulacionFiscal::NadaAbierto;
    QString numero;
    if (!SesionFacturacion::AnuloDocumentoFiscal(buffers, impresora, numero))
        return AnulacionFiscal::Rechazada;
    c.numeroS = numero.left(4);
    c.numero = numero.right(8);
    return AnulacionFiscal::Anulada;
}

} // namespace CtaCteClientes
