#include "TablasRegistros.h"

#include "ClsAprobadores.h"
#include "ClsArticulo.h"
#include "ClsCobranzas.h"
#include "ClsComposic.h"
#include "ClsCuentaCorriente.h"
#include "ClsDescripciones.h"
#include "ClsDespacho.h"
#include "ClsExtractc.h"
#include "ClsExtracti.h"
#include "ClsFaccred.h"
#include "ClsInventar.h"
#include "ClsItcabeza.h"
#include "ClsItitems.h"
#include "ClsNroserie.h"
#include "ClsOccabeza.h"
#include "ClsOcitems.h"
#include "ClsOicabeza.h"
#include "ClsOicont.h"
#include "ClsOigastos.h"
#include "ClsOiitems.h"
#include "ClsOpcabeza.h"
#include "ClsOpitems.h"
#include "ClsPdcabeza.h"
#include "ClsPditems.h"
#include "ClsProveedo.h"
#include "ClsReqcabeza.h"
#include "ClsReqitems.h"
#include "ClsReqprov.h"
#include "ClsRetencio.h"
#include "ClsRpaitems.h"
#include "ClsStock.h"
#include "Esquema.h"

namespace TablasRegistros {

namespace {

void describoRegistros()
{
    using Esquema::De;
    using Esquema::Nombres;
    using Esquema::Texto;
    using Esquema::Tipo;
    Esquema::Registro({
        // Customers; found by their code in another system too.
        {QStringLiteral("CLIENTES"),
         {Texto("NUMERO", 7),
          Texto("RAZONSOC", 40),
          Texto("DIRECCION", 30),
          Texto("LOCALIDAD", 30),
          Texto("CODPOSTAL", 8),
          Texto("PROVINCIA", 2),
          Texto("PAIS", 20),
          Texto("IMPUESTO", 3),
          Texto("CUIT", 15),
          Texto("IGRBRT", 15),
          Texto("TELEFONOS", 40),
          De("DESCUENTO", Tipo::Simple),
          Texto("CODFACT", 2),
          Texto("CONDVTA", 3),
          Texto("TRANSPORTE", 3),
          De("FECULTVTA", Tipo::Fecha),
          Texto("IMPUTACML", 12),
          Texto("IMPUTACME", 12),
          Texto("AGRUPA", 10),
          Texto("CONSTANCIA", 2),
          Texto("DOMENTREGA", 60),
          Texto("CONTACTO", 30),
          Texto("COBRANZAS", 30),
          De("FECCREDITO", Tipo::Fecha),
          De("IMPCREDITO", Tipo::Doble),
          Texto("VENDEDOR", 3),
          De("FECINHAB", Tipo::Fecha),
          Texto("LISTAPREC", 3),
          Texto("MONEMISION", 1),
          Texto("COPIASFACT", 1),
          Texto("COPIASREM", 1),
          Texto("CCOSTOSML", 12),
          Texto("CCOSTOSME", 12),
          Texto("COBRADOR", 3),
          Texto("COBASIGNADO", 3),
          Texto("LUGARCOB", 60),
          Texto("LLAMADOS", 255),
          De("IVALIBERAD", Tipo::Simple),
          Texto("GENERAEST", 1),
          Texto("FACTURABLE", 1),
          Texto("CODIGOCUIT", 2),
          Texto("CALCPIBPR", 1),
          Texto("NUMCTACTE", 7),
          Texto("AUXILIAR1", 50),
          Texto("AUXILIAR2", 50),
          Texto("AUXILIAR3", 50),
          Texto("AUXILIAR4", 50),
          Texto("EMAIL", 255),
          Texto("WEB", 100),
          De("FECALTA", Tipo::FechaHora),
          Texto("USUARIO", 20),
          De("FECMOD", Tipo::FechaHora),
          Texto("USRMOD", 20),
          Texto("CUENTA", 12),
          Texto("GENERAFC", 1),
          Texto("AGENTERET", 1),
          Texto("DIFCAMBIO", 1),
          De("PERCEPIVA", Tipo::Simple),
          De("FECVTOIVA", Tipo::Fecha),
          De("FECPROXLLAM", Tipo::Fecha),
          De("FECCOBRANZA", Tipo::Fecha),
          Texto("ANEGOCIOML", 12),
          Texto("ANEGOCIOME", 12),
          Texto("IMPUTACRML", 12),
          Texto("IMPUTACRME", 12),
          Texto("CCOSTOSRML", 12),
          Texto("CCOSTOSRME", 12),
          Texto("ANEGOCIORML", 12),
          Texto("ANEGOCIORME", 12),
          Texto("DIREENT", 30),
          Texto("LOCENT", 30),
          Texto("CPOENT", 8),
          Texto("PROENT", 2),
          Texto("CONFENT", 1),
          Texto("CODOTRSIS", 12),
          Texto("CATEGORIA", 1),
          Texto("CLAVEPERSONAL", 40),
          Texto("CODPAIS", 3),
          Texto("PAISENT", 3),
          Texto("TIPOEXPORTACION", 1),
          Texto("IDIOMACOMP", 1),
          Texto("MONEDAEXPORTACION", 3),
          Texto("INCOTERMS", 3),
          Texto("IDTRIBUTARIA1", 20),
          Texto("IDTRIBUTARIA2", 20),
          De("KURVELBON01", Tipo::Simple),
          De("KURVELBON02", Tipo::Simple),
          De("KURVELBON03", Tipo::Simple),
          De("KURVELBON04", Tipo::Simple),
          De("KURVELBON05", Tipo::Simple),
          De("KURVELBON06", Tipo::Simple)},
         Nombres({"NUMERO"}),
         {Nombres({"CODOTRSIS"})}},
        {QStringLiteral("EMAILSCLTE"),
         {Texto("CLIENTE", 7), Texto("TIPO", 2), Texto("EMAIL", 255)},
         Nombres({"CLIENTE", "TIPO"}),
         {}},
        {QStringLiteral("VENDEDOR"),
         {Texto("NUMERO", 3),           Texto("APEYNOM", 40),
          De("MAXDESC", Tipo::Simple),  Texto("MODIFPREC", 1),
          Texto("CALCVTAS", 1),         Texto("CALCCOB", 1),
          De("COMISVTA", Tipo::Simple), De("COMISCOB", Tipo::Simple),
          De("GRUPO1", Tipo::Simple),   De("GRUPO2", Tipo::Simple),
          De("GRUPO3", Tipo::Simple),   De("GRUPO4", Tipo::Simple),
          De("GRUPO5", Tipo::Simple),   De("GRUPO6", Tipo::Simple),
          De("GRUPO7", Tipo::Simple),   De("GRUPO8", Tipo::Simple),
          De("GRUPO9", Tipo::Simple),   De("FECALTA", Tipo::FechaHora),
          Texto("USUARIO", 20),         De("FECMOD", Tipo::FechaHora),
          Texto("USRMOD", 20),          Texto("DEPOSITO", 2)},
         Nombres({"NUMERO"}),
         {}},
        // Service contracts and their concept lines, which the fiscal files and the general
        // lookup read too.
        {QStringLiteral("SERVICIO"),
         {Texto("CLIENTE", 7),
          Texto("ITEM", 2),
          Texto("CODMOV", 2),
          Texto("CONDVTA", 2),
          De("FECCONTRAT", Tipo::Fecha),
          De("FECVENC", Tipo::Fecha),
          Texto("MONEDAORIG", 1),
          Texto("MONEDAEMIS", 1),
          Texto("VENDEDOR", 3),
          Texto("IMPUTACION", 12),
          Texto("ANEGOCIO", 12),
          Texto("NROCANON", 2),
          De("FECINICIO", Tipo::Fecha),
          Texto("PERIODICID", 2),
          Texto("TIPOSERV", 10),
          De("FECULTFACT", Tipo::Fecha),
          De("FECULTACT", Tipo::Fecha),
          Texto("REFERENCIA", 10),
          Texto("MESREF", 2),
          Texto("MESULTLIQ", 2),
          Texto("ANOULTLIQ", 4),
          Texto("FORMALIQ", 1),
          Texto("CCOSTOS", 12),
          Texto("OPERACION", 2),
          Texto("FILLER1", 50)},
         Nombres({"CLIENTE", "ITEM"}),
         {}},
        {QStringLiteral("SERVICIOIT"),
         {Texto("CLIENTE", 7), Texto("ITEM", 2), Texto("RENGLON", 2), Texto("CONCEPTO", 50),
          Texto("CODIMP", 2), Texto("INCIMP", 1), Texto("MONORIG", 1), De("IMPORTE", Tipo::Doble)},
         Nombres({"CLIENTE", "ITEM", "RENGLON"}),
         {}},
        // A customer's main and alternative sellers.
        {QStringLiteral("CLTEVEND"),
         {Texto("CLIENTE", 7), Texto("VENDEDOR", 3)},
         Nombres({"CLIENTE", "VENDEDOR"}),
         {Nombres({"VENDEDOR"})}},
        {QStringLiteral("PLANCTAS"),
         {Texto("NROCUENTA", 12), Texto("TIPOCUENTA", 1), Texto("NOMCUENTA", 30),
          Texto("CTCONTABLE", 12), Texto("CODMONEDA", 1), Texto("GENCCOSTO", 1),
          Texto("MODELOCHEQ", 3), Texto("EQUIVALENC", 9), Texto("IMPUTABLE", 1),
          Texto("CHKCCOSTO", 12), Texto("DATANET", 5), De("FECALTA", Tipo::FechaHora),
          Texto("USUARIO", 20), De("FECMODI", Tipo::FechaHora), Texto("USRMODI", 20),
          Texto("GENANEGOC", 1), Texto("CHKANEGOC", 12), Texto("CTAEFE", 1), Texto("FILLER", 50)},
         Nombres({"NROCUENTA"}),
         {}},
        {QStringLiteral("MOVFDOSC"),
         {De("FECHA", Tipo::Fecha), Texto("CODIGO", 2), Texto("CASA", 4), Texto("NUMERO", 8),
          Texto("TEXTO", 60), Texto("COD", 3), Texto("LETRA", 1), Texto("ORIGMOV", 2),
          De("FECALTA", Tipo::FechaHora), Texto("USUARIO", 20), De("FECMODI", Tipo::FechaHora),
          Texto("USRMODI", 20), Texto("GENERADO", 1), Texto("FILLER", 50)},
         Nombres({"FECHA", "CODIGO", "CASA", "NUMERO", "LETRA"}),
         {}},
        // Lines; an account's balance and its deletion check read them by account.
        {QStringLiteral("MOVFDOSI"),
         {De("FECHA", Tipo::Fecha),
          Texto("CODIGO", 2),
          Texto("CASA", 4),
          Texto("NUMERO", 8),
          Texto("LETRA", 1),
          Texto("RNG", 4),
          Texto("CUENTA", 12),
          Texto("CCOSTO", 12),
          Texto("DH", 1),
          De("IMPLOCAL", Tipo::Doble),
          De("IMPEXTR", Tipo::Doble),
          De("COTIZACION", Tipo::Doble),
          De("IMPSLOCAL", Tipo::Doble),
          De("IMPSEXTR", Tipo::Doble),
          Texto("CODCOMP", 2),
          Texto("SUCCOMP", 4),
          Texto("NROCOMP", 8),
          Texto("COPASOC", 1),
          Texto("CTAASOC", 7),
          Texto("TALON", 12),
          Texto("BANCO", 3),
          Texto("CLEARING", 2),
          De("FECEMISION", Tipo::Fecha),
          De("FVTO", Tipo::Fecha),
          Texto("CANTCUOTAS", 2),
          Texto("AUTORIZ", 6),
          Texto("ORIGDEST", 20),
          Texto("CONCEPTO", 30),
          De("FECCONCIL", Tipo::Fecha),
          Texto("NUMTARJ", 16),
          De("FECMODI", Tipo::FechaHora),
          Texto("USUARIO", 20),
          Texto("ORDENCHEQ", 50),
          De("FECALTA", Tipo::FechaHora),
          Texto("USRMODI", 20),
          Texto("ANEGOC", 12),
          Texto("FILLER", 50),
          De("FECBANCO", Tipo::Fecha),
          Texto("CUITFIRM", 15),
          Texto("CODEFE", 3)},
         Nombres({"FECHA", "CODIGO", "CASA", "NUMERO", "LETRA", "RNG"}),
         {Nombres({"CUENTA"})}},
        // Values; a party's values are looked up by it.
        {QStringLiteral("VALOR"),
         {Texto("CODVALOR", 2),
          Texto("SUCVALOR", 4),
          Texto("NROVALOR", 8),
          De("FECEMISION", Tipo::Fecha),
          De("FECHA", Tipo::Fecha),
          Texto("CODIGO", 2),
          Texto("CASA", 4),
          Texto("NUMERO", 8),
          Texto("LETRA", 1),
          Texto("RNG", 4),
          De("FECHASAL", Tipo::Fecha),
          Texto("CODIGOSAL", 2),
          Texto("CASASAL", 4),
          Texto("NUMEROSAL", 8),
          Texto("LETRASAL", 1),
          Texto("RNGSAL", 4),
          Texto("TALON", 12),
          Texto("BANCO", 3),
          Texto("CLEARING", 2),
          De("FVTO", Tipo::Fecha),
          Texto("CANTCUOTAS", 2),
          Texto("AUTORIZ", 6),
          De("IMPLOCAL", Tipo::Doble),
          De("IMPEXTR", Tipo::Doble),
          Texto("COPORIGEN", 1),
          Texto("CTAORIGEN", 7),
          Texto("ORIGEN", 20),
          Texto("COPDESTINO", 1),
          Texto("CTADESTINO", 7),
          Texto("DESTINO", 20),
          De("FECDEN", Tipo::Fecha),
          Texto("CDE", 1),
          Texto("CODRECH", 1),
          Texto("CDT", 1),
          Texto("MONEDA", 1),
          Texto("NUMTARJ", 16),
          De("FECALTA", Tipo::FechaHora),
          Texto("USUARIO", 20),
          De("FECMODI", Tipo::FechaHora),
          Texto("USRMODI", 20),
          Texto("CUITFIRM", 15),
          Texto("FILLER", 50)},
         Nombres({"CODVALOR", "SUCVALOR", "NROVALOR"}),
         {Nombres({"COPORIGEN", "CTAORIGEN"})}},
        // Tables of other folders, with the columns that these records read or rewrite.
        {QStringLiteral("CLTESPERCEP"), {Texto("CLIENTE", 7)}, {}, {}},
        // The article master's tax code, which the deletion of a tax code checks.
        {QStringLiteral("ARTICULO"),
         {Texto("NUMERO", 20), Texto("IMPUESTOS", 2)},
         Nombres({"NUMERO"}),
         {Nombres({"IMPUESTOS"})}},
        // A supplier's e-mail addresses by purpose and, for a partnership, its partners with
        // their share; a member is looked up by itself when a supplier is deleted.
        {QStringLiteral("EMAILSPROV"),
         {Texto("PROVEEDOR", 7), Texto("TIPO", 2), Texto("EMAIL", 255)},
         Nombres({"PROVEEDOR", "TIPO"}),
         {}},
        {QStringLiteral("PROVPARSOC"),
         {Texto("PROVEEDOR", 7), Texto("INTEGRANTE", 7), De("PARTICIPACION", Tipo::Doble)},
         Nombres({"PROVEEDOR", "INTEGRANTE"}),
         {Nombres({"INTEGRANTE"})}},
        // What goes with a supplier, as far as the supplier's deletion reads the tables of
        // other folders.
        {QStringLiteral("PROVPERCEP"),
         {Texto("PROVEEDOR", 7), Texto("JURISDICCION", 2)},
         Nombres({"PROVEEDOR", "JURISDICCION"}),
         {}},
        // The imputation lines of a supplier voucher, which its annulment and deletion take.
        {QStringLiteral("IMPUTAC"),
         {Texto("PROVEEDOR", 7), Texto("NROINTERNO", 12), Texto("CODIGO", 2), Texto("RENGLON", 3)},
         Nombres({"PROVEEDOR", "NROINTERNO", "CODIGO", "RENGLON"}),
         {}},
    });
    // The party's own article numbers and descriptions, which a customer's deletion takes.
    Esquema::Registro({ClsDescripciones::Tabla(), ClsProveedo::Descripcion()});
    // The notes of the customers' collection history.
    Esquema::Registro({ClsCobranzas::Tabla()});
    // The bank statements, headers and lines.
    Esquema::Registro({ClsExtractc::Tabla(), ClsExtracti::Tabla()});
    // The purchase orders, whose header keeps its supplier from being deleted.
    Esquema::Registro({ClsOccabeza::Descripcion(), ClsOcitems::Descripcion()});
    // The requisitions with their items and supplier lines, the approvers with their superiors,
    // and the purchases of each article from each supplier.
    Esquema::Registro({ClsReqcabeza::Descripcion(), ClsReqitems::Descripcion(),
                       ClsReqprov::Descripcion(), ClsAprobadores::Descripcion(),
                       ClsAprobadores::TablaSuperiores(), ClsRpaitems::Descripcion()});
    // The import orders, whose items keep their articles and suppliers from being deleted.
    Esquema::Registro({ClsOicabeza::Descripcion(), ClsOiitems::Descripcion(),
                       ClsOigastos::Descripcion(), ClsOicont::Descripcion()});
    // The transitory payment orders, whose header keeps its supplier from being deleted, and
    // the withholdings register, whose rows keep their supplier and partner from it too.
    Esquema::Registro(
        {ClsOpcabeza::Descripcion(), ClsOpitems::Descripcion(), ClsRetencio::Descripcion()});
    // The current accounts of both sides, with the customers' credit invoices: the posting, the
    // exchange difference and the deletion checks of customers, suppliers and sellers read them.
    Esquema::Registro({ClsCtaclicomp::Descripcion(), ClsCtacli::Descripcion(),
                       ClsCtaclicomp::TablaPercepciones(), ClsCtaclitasas::Descripcion(),
                       ClsCtaclireten::Descripcion(), ClsCtaprocomp::Descripcion(),
                       ClsCtapro::Descripcion(), ClsCtaprocomp::TablaPercepciones(),
                       ClsCtaprotasas::Descripcion(), ClsFaccred::Descripcion()});
    // The statistics' running sums: one row per statistic (side, periodicity, letter), period
    // and grouping key, which the generation of two workstations at once adds into; the key
    // holds the longest a letter builds, an article code followed by a party code.
    Esquema::Registro(
        {{QStringLiteral("ESTADIST"),
          {Texto("CODIGO", 3), Texto("PERIODO", 8), Texto("CLAVE", 35), De("VALOR1", Tipo::Doble),
           De("VALOR2", Tipo::Doble), De("VALOR3", Tipo::Doble), De("VALOR4", Tipo::Doble),
           De("VALOR5", Tipo::Doble)},
          Nombres({"CODIGO", "PERIODO", "CLAVE"}),
          {}}});
    RegistroStock();
}

void describoStock()
{
    Esquema::Registro({ClsArticulo::Descripcion(), ClsItcabeza::Descripcion(),
                       ClsItitems::Descripcion(), ClsStock::Descripcion(),
                       ClsDespacho::Descripcion(), ClsNroserie::Descripcion(),
                       ClsPdcabeza::Descripcion(), ClsPditems::Descripcion(),
                       ClsInventar::Descripcion(), ClsComposic::Descripcion()});
    Esquema::Registro(ClsArticulo::TablasPropias());
}

} // namespace

void Registro()
{
    Esquema::RegistroDiferido(&describoRegistros);
}

void RegistroStock()
{
    Esquema::RegistroDiferido(&describoStock);
}

} // namespace TablasRegistros
