// Accepting and posting a payment order on each engine: the checks of a definitive order in
// their order; a transitory order saved with its approvals and rows; a definitive order posted: the
// supplier-account voucher with its applications and head balances, the withholdings register with
// its numbers, the fund movement balanced with the values it hands over, the imputation; a
// conversion removes its transitory order, the occasional party posts funds only; a failure at any
// statement leaves nothing and the next Accept posts the same order; a voucher or value taken
// meanwhile by another order refuses the posting.

#include "AceptacionOrdenPago.h"
#include "ArchivoUsuarios.h"
#include "AvisoDePago.h"
#include "CedeAlInterbloqueo.h"
#include "ClsCuentaCorriente.h"
#include "ClsOpcabeza.h"
#include "ClsProveedo.h"
#include "ComprobantesOrdenPago.h"
#include "ConexionQueFalla.h"
#include "Conexiones.h"
#include "Correo.h"
#include "DatosGenerales.h"
#include "DialogosEnTransaccion.h"
#include "EmpresaAuditada.h"
#include "EnvioMailMAPI.h"
#include "EstacionDePrueba.h"
#include "EstadoOrdenPago.h"
#include "FRMDatos99.h"
#include "FilasDePrueba.h"
#include "ImpresorasEstacion.h"
#include "ImputacionOrdenPago.h"
#include "Instalacion.h"
#include "IntegridadDePrueba.h"
#include "MediosOrdenPago.h"
#include "NumeroElegidoComoElDialogo.h"
#include "NumerosYParametros.h"
#include "OtroPuesto.h"
#include "PerfilUsuario.h"
#include "PosteoOrdenPago.h"
#include "RegistroListado.h"
#include "RutasDePrueba.h"
#include "RutinasDorselNumeracion.h"
#include "RutinasDorselRetenciones.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "ServidorQueCae.h"
#include "ServidorSmtpDePrueba.h"
#include "SesionesDelServidor.h"
#include "SinCerrojosDePendientes.h"
#include "TextoDePdf.h"
#include "Transaccion.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QHash>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

using PosteoOrdenPago::OrdenAceptada;

QString filaPosteoOP(std::initializer_list<std::pair<int, const char *>> piezas)
{
    QString f(100, u' ');
    for (const auto &[pos, t] : piezas)
        f.replace(pos - 1, int(qstrlen(t)), QString::fromUtf8(t));
    return f;
}

QString importeOP(double v)
{
    return RutinasGenerales::FormateoPatron(v, DatosGenerales.FormatoImportes);
}

class PosteoDeOrdenPago : public EmpresaAuditada
{
protected:
    // The campaign's company: ten invoices of 10000 of supplier 0000010, the accounts its orders
    // name, and the rows of the orders, certificates and income-tax register of branch 0002.
    void preparoCampania()
    {
        ejecuto(QStringLiteral("DELETE FROM CTAPRO"));
        ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP"));
        for (int i = 1; i <= 10; ++i)
            factura(QStringLiteral("0001%1").arg(i, 8, 10, QLatin1Char(u'0')), 10000);
        for (const char *cuenta : {"111001", "215011", "211001", "111005"})
            ejecuto(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,"
                                   "CODMONEDA,IMPUTABLE,GENCCOSTO,GENANEGOC,CTAEFE) VALUES "
                                   "('%1','Y','Cuenta','L','S','N','N','N')")
                        .arg(QLatin1String(cuenta)));
        for (const char *clave : {"SI091OP0002", "SI091RG0002", "SI091CG0002"})
            filaTablas(QLatin1String(clave), QString());
    }
    // Where the campaign's workstation writes each number it prints.
    QString impresasDeCampania() const { return base->carpeta() + QStringLiteral("impresas.txt"); }
    QStringList argumentosDeCampania(const QString &motor, int ordenes) const
    {
        return {motor,
                base->archivoSqlite(),
                QStringLiteral("campania"),
                QStringLiteral("0002"),
                impresasDeCampania(),
                QString::number(ordenes)};
    }
    // After a campaign's workstation ended, was killed or lost its database: every number given
    // once (posted, annulled or held by at most `enEsperaMaxima` pending rows), every number that
    // reached paper posted, annulled or held, each certificate and register number the posted
    // orders' or the held one's, and every balance what its ledger rows leave. How many orders
    // are posted; the annulled ones in `anuladasVistas`.
    int campaniaEntera(int enEsperaMaxima, int *anuladasVistas)
    {
        const auto uno = [](const char *sql) {
            return CuentaDe(*ConexionGestion, QLatin1String(sql));
        };
        const auto contador = [](const char *clave) {
            return ValorDe(*ConexionGestion,
                           QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE=?"),
                           {QLatin1String(clave)})
                .toString()
                .toInt();
        };
        const QString impresas = impresasDeCampania();
        const int posteadas =
            uno("SELECT COUNT(*) FROM CTAPROCOMP WHERE CODIGO='OP' AND FECANULACION IS NULL");
        const int anuladas = uno("SELECT COUNT(*) FROM CTAPROCOMP WHERE CODIGO='OP' AND "
                                 "FECANULACION IS NOT NULL AND TOTALML=0 AND SIGNO=0");
        const int enEspera = FilasDe(*ConexionGestion, QStringLiteral("FACPENDIENTES"));
        *anuladasVistas = anuladas;
        EXPECT_LE(enEspera, enEsperaMaxima);
        // Every number given once: posted, annulled or held, and no other order row.
        EXPECT_EQ(uno("SELECT COUNT(*) FROM CTAPROCOMP WHERE CODIGO='OP'"), posteadas + anuladas);
        EXPECT_EQ(contador("SI091OP0002"), posteadas + anuladas + enEspera);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM (SELECT NROINTERNO FROM CTAPROCOMP WHERE CODIGO='OP' "
                      "UNION SELECT NUMERO FROM FACPENDIENTES) N"),
                  posteadas + anuladas + enEspera);
        // One certificate per order, posted with it or kept by the annulled or held one; the
        // register numbers are taken by the posting alone.
        EXPECT_EQ(contador("SI091CG0002"), posteadas + anuladas + enEspera);
        EXPECT_EQ(uno("SELECT COUNT(DISTINCT CARTA) FROM RETENCIO WHERE TIPO='G'"), posteadas);
        EXPECT_EQ(contador("SI091RG0002"), posteadas);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM RETENCIO"), posteadas);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM CTAPRO WHERE CODCABEZA='FC' AND "
                      "APLICADO<>'000000000000'"),
                  posteadas);
        // Every balance is what its rows leave.
        EXPECT_EQ(uno("SELECT COUNT(*) FROM CTAPRO H WHERE H.APLICADO='000000000000' AND "
                      "H.SALDOML <> H.TOTALML*H.SIGNO*H.SIGNOSALDO - COALESCE((SELECT "
                      "SUM(A.TOTALML) FROM CTAPRO A WHERE A.PROVEEDOR=H.PROVEEDOR AND "
                      "A.CABEZA=H.CABEZA AND A.CODCABEZA=H.CODCABEZA AND "
                      "A.APLICADO<>'000000000000'), 0)"),
                  0);
        EXPECT_EQ(uno("SELECT COUNT(*) FROM CTAPRO WHERE CODCABEZA='FC' AND "
                      "APLICADO='000000000000'"),
                  10);
        EXPECT_DOUBLE_EQ(
            ValorDe(*ConexionGestion, QStringLiteral("SELECT SUM(SALDOML) FROM CTAPRO WHERE "
                                                     "CODCABEZA='FC' AND APLICADO='000000000000'"))
                .toDouble(),
            100000.0 - posteadas);
        // What reached paper is posted or annulled, or held by its pending row.
        QSet<QString> conRastro;
        for (const QString &numero :
             filas(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP WHERE CODIGO='OP' UNION "
                                  "ALL SELECT NUMERO FROM FACPENDIENTES")))
            conRastro.insert(numero);
        QFile papel(impresas);
        if (papel.open(QIODevice::ReadOnly | QIODevice::Text))
            for (const QString &numero :
                 QString::fromLatin1(papel.readAll()).split(u'\n', Qt::SkipEmptyParts))
                EXPECT_TRUE(conRastro.contains(numero)) << numero.toStdString();
        return posteadas;
    }
    void SetUp() override
    {
        EmpresaAuditada::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_datos = DatosGenerales;
        DatosGenerales.PAIS.clear();
        DatosGenerales.NMOD.clear();
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.FormatoImportes = QStringLiteral("##########0.00");
        DatosGenerales.FormatoImportes2 = QStringLiteral("##########0.00");
        ConexionGestion->AppUserLoggin = QStringLiteral("COMPRAS");
        ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT,IMPUESTO) VALUES "
                               "('0000010','Diez S.A.','30712345671','RI')"));
        // The order's code pays with sign "-" and posts both the account and the funds.
        filaTablas(QStringLiteral("SI121OP"),
                   filaPosteoOP({{1, "Orden de Pago"}, {16, "OP"}, {50, "O"}, {60, "-"}}));
        filaTablas(QStringLiteral("SI121FC"), filaPosteoOP({{1, "Factura"}, {16, "FP"}}));
        // Funds accounts of the code: cash (3) and cheques (5); income tax (11), VAT (12);
        // gross income (14).
        filaTablas(QStringLiteral("SI581POP00"), filaPosteoOP({{25, "111001"}, {49, "111005"}}));
        filaTablas(QStringLiteral("SI581POP01"), filaPosteoOP({{49, "215011"}, {61, "215012"}}));
        filaTablas(QStringLiteral("SI581POP02"), filaPosteoOP({{13, "215014"}}));
        filaTablas(QStringLiteral("SI351001"), filaPosteoOP({{1, "Banco Uno"}, {32, "111010"}}));
        factura("000100000001", 1210);
        factura("000100000002", 2000);
        ejecuto(QStringLiteral(
            "INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECHA,IMPLOCAL,IMPEXTR,CDE,CDT,"
            "MONEDA,BANCO,TALON) VALUES ('CT','0001','00000077','2026-12-01',500,500,'C','C',"
            "'L','002','00000077')"));
        m_o = orden();
        m_e = estado();
        m_proveedor.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(m_proveedor.Leer(QStringLiteral("0000010")));
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        EmpresaAuditada::TearDown();
    }

    void factura(const char *numero, double total) { factura(QString::fromLatin1(numero), total); }
    void factura(const QString &numero, double total)
    {
        ejecuto(
            QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                           "CODAPLICAD,NROINTERNO,MONEDAORIG,TOTALML,SALDOML,TOTALME,"
                           "SALDOME,SIGNO,SIGNOSALDO,NROREAL,LETRA,FECEMISION,FECCONTAB) VALUES "
                           "('0000010','%1','FC','000000000000','FC','%1','L',%2,%2,%2,%2,"
                           "1,1,'%1','A','2026-12-01','2026-12-01')")
                .arg(numero)
                .arg(total));
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,TOTALML,"
                               "SIGNO,SIGNOSALDO,LETRA) VALUES ('0000010','%1','FC',%2,1,1,'A')")
                    .arg(numero)
                    .arg(total));
    }

    static OrdenAceptada orden()
    {
        OrdenAceptada o;
        o.proveedor = QStringLiteral("0000010");
        o.codMov = QStringLiteral("OP");
        o.sucursal = QStringLiteral("0002");
        o.numero = QStringLiteral("00000005");
        o.letra = QStringLiteral("X");
        o.concepto = QStringLiteral("Pago de diciembre");
        o.codRetGan = QStringLiteral("5");
        o.emision = QDate(2026, 12, 15);
        o.cotizacion = 1;
        o.razonSocial = QStringLiteral("Diez S.A.");
        o.cuit = QStringLiteral("30712345671");
        o.imputacion = QStringLiteral("211001");
        o.difML = 608.60;
        o.cartas.ganancias = QStringLiteral("000200000011");
        o.cartas.iva = QStringLiteral("000200000012");
        o.cartas.iibb[0] = QStringLiteral("000200000013");
        return o;
    }
    // An order paying the first invoice whole and 1000 of the second, withholding income tax
    // (50), VAT (21 on the first, 0.40 on the second) and gross income of "CF" (30), paid by an
    // own cheque of 1000, the portfolio value of 500 and the rest in cash.
    static EstadoOrdenPago estado()
    {
        EstadoOrdenPago e;
        e.ModoProceso = QStringLiteral("7");
        e.Proveedor = QStringLiteral("0000010");
        e.TipoImputacion = QStringLiteral("O");
        e.SignoComprobante = QStringLiteral("-");
        e.NumeracionSecundaria = 1;
        e.RetieneIVA = QStringLiteral("1");
        e.NombreRegimen = QStringLiteral("Servicios");
        e.Jurisdicciones[0] = QStringLiteral("CF");
        e.CodigosIB[0] = QStringLiteral("001");
        e.Retencion.iibb[0].formaCalculo = QStringLiteral("P");
        const auto voucher = [&](int i, const char *numero, double pagado, double iva,
                                 double baseIva) {
            e.Comprobantes(i, 0) = QStringLiteral("FC");
            e.Comprobantes(i, 2) = QLatin1String(numero);
            e.Comprobantes(i, 3) = QStringLiteral("L");
            e.Comprobantes(i, 4) = importeOP(pagado);
            e.Comprobantes(i, 5) = importeOP(pagado / 1.21);
            e.DatosComprobantes(i, 0) = QStringLiteral("FC");
            e.DatosComprobantes(i, 2) = QStringLiteral("L");
            e.DatosComprobantes(i, 5) = QStringLiteral("FP");
            e.DatosComprobantes(i, 11) = QString::number(iva);
            e.DatosComprobantes(i, 13) = QString::number(baseIva);
            e.DatosComprobantes(i, 14) = QString::number(pagado);
        };
        voucher(0, "000100000001", 1210, 21, 210);
        voucher(1, "000100000002", 1000, 0.40, 173.55);
        e.TotalComprobantesML = e.TotalComprobantesME = 2210;
        CalculoRetenciones::Resultado &r = e.Retenciones;
        r.RetencionGanancias = 50;
        r.BaseGanancias = 2210;
        r.SujetoGanancias = 1826.45;
        r.RetencionIVA = 21.40;
        r.RetencionIIBB[0] = 30;
        r.PagadoIIBB[0] = r.SujetoIIBB[0] = 2210;
        const auto medio = [&](int i, const char *codigo, const char *numero, const char *banco,
                               double importe, const char *lado, const char *sucursal) {
            ArregloLineas &m = e.MediosPago;
            m(i, 0) = QLatin1String(codigo);
            m(i, 1) = m(i, 2) = QLatin1String(numero);
            m(i, 3) = m(i, 14) = QStringLiteral("15/12/2026");
            m(i, 4) = QLatin1String(banco);
            m(i, 6) = QStringLiteral("01");
            m(i, 7) = QStringLiteral("L");
            m(i, 8) = m(i, 9) = importeOP(importe);
            m(i, 10) = QStringLiteral("C");
            m(i, 11) = QLatin1String(lado);
            m(i, 12) = QStringLiteral("SI34");
            m(i, 13) = QLatin1String(sucursal);
        };
        medio(0, "CH", "00000101", "001", 1000, "P", "0002");
        e.MediosPago(0, 15) = QStringLiteral("Diez S.A.");
        medio(1, "CT", "00000077", "002", 500, "C", "0001");
        const auto imputacion = [&](int i, const char *cuenta, const char *dh, double importe) {
            e.Imputaciones(i, 0) = QLatin1String(cuenta);
            e.Imputaciones(i, 4) = QLatin1String(dh);
            e.Imputaciones(i, 5) = e.Imputaciones(i, 6) = importeOP(importe);
        };
        imputacion(0, "211001", "D", 2210);
        imputacion(1, "111001", "H", 2210);
        e.AsientoGenerado = true;
        return e;
    }

    bool posteo() { return PosteoOrdenPago::Posteo(m_o, m_e, QStringLiteral("Ordenes de Pago")); }

    // Supplier debit notes of exchange difference in local currency, numbered on branch 0002,
    // asked about once per order.
    void notasDeDiferencia()
    {
        DatosGenerales.SolicitaCnfOP = QStringLiteral("C");
        DatosGenerales.Suc8888OP = QStringLiteral("N");
        DatosGenerales.NDOExt = QStringLiteral("DP");
        filaTablas(QStringLiteral("SI121DP"),
                   filaPosteoOP({{1, "Nota de Débito"}, {16, "DP"}, {19, "1"}}));
        filaTablas(QStringLiteral("SI091DP0002A"), QStringLiteral("00000000"));
    }
    // The order at 11 to the currency, paid in cash, with no certificates.
    static OrdenAceptada ordenAOnce()
    {
        OrdenAceptada o = orden();
        o.cartas = {};
        o.cotizacion = 11;
        o.difML = 1100;
        return o;
    }

    // What a posting writes, table by table.
    QStringList tablas()
    {
        QStringList v;
        for (const char *s :
             {"SELECT NROINTERNO,CODIGO,TOTALML,TOTALME,SIGNO,OPTRANSITORIA FROM CTAPROCOMP "
              "WHERE PROVEEDOR='0000010' AND CODIGO='OP'",
              "SELECT CABEZA,CODCABEZA,APLICADO,CODAPLICAD,TOTALML,SALDOML FROM CTAPRO WHERE "
              "PROVEEDOR='0000010' ORDER BY CABEZA,CODCABEZA,APLICADO,CODAPLICAD",
              "SELECT TIPO,NRORETEN,CARTA,IMPRETEN,CABEZA FROM RETENCIO ORDER BY TIPO,NRORETEN",
              "SELECT CODIGO,CASA,NUMERO,ORIGMOV FROM MOVFDOSC",
              "SELECT COUNT(*),SUM(IMPSLOCAL) FROM MOVFDOSI",
              "SELECT RNG,CUENTA,DH,IMPLOCAL,CODCOMP,NROCOMP,CTAASOC FROM MOVFDOSI ORDER BY RNG",
              "SELECT CDE,DESTINO,CODIGOSAL,NUMEROSAL,RNGSAL,CTADESTINO FROM VALOR",
              "SELECT COUNT(*) FROM IMPUTAC WHERE PROVEEDOR='0000010'",
              "SELECT COUNT(*) FROM OPCABEZA", "SELECT COUNT(*) FROM OPITEMS"})
            v << filas(QString::fromLatin1(s)).join(QLatin1Char(';'));
        return v;
    }
    // The company back as the fixture left it, for the next case: what a posting wrote undone.
    void deshago()
    {
        for (const char *s : {"DELETE FROM CTAPROCOMP WHERE CODIGO IN ('OP','DA')",
                              "DELETE FROM CTAPRO WHERE CODAPLICAD IN ('OP','DA')",
                              "UPDATE CTAPRO SET SALDOML=TOTALML,SALDOME=TOTALME",
                              "DELETE FROM RETENCIO", "DELETE FROM MOVFDOSC",
                              "DELETE FROM MOVFDOSI", "DELETE FROM IMPUTAC", "DELETE FROM PLANCTAS",
                              "DELETE FROM AUDITA", "DELETE FROM TABLAS WHERE CLAVE LIKE 'SI091R%'",
                              "UPDATE VALOR SET CDE='C',DESTINO=NULL,CODIGOSAL=NULL,"
                              "NUMEROSAL=NULL,RNGSAL=NULL,CTADESTINO=NULL"})
            ejecuto(QString::fromLatin1(s));
    }
    // The number dialog as the window shows it, on branch 0002.
    static std::optional<AceptacionOrdenPago::NumeroElegido>
    elegidoComoElDialogo(const QString &codigo)
    {
        auto elegido = NumeroElegidoComoElDialogo(codigo, QStringLiteral("0002"));
        EXPECT_TRUE(elegido) << "the dialog proposes and chooses";
        return elegido;
    }
    QStringList textos()
    {
        QStringList t;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            t << m.texto;
        return t;
    }

    struct DatosGenerales m_datos;
    OrdenAceptada m_o;
    EstadoOrdenPago m_e;
    ClsProveedo m_proveedor; // the supplier of the orders, as the window reads it
};

TEST_P(PosteoDeOrdenPago, ADefinitiveOrderPostsItsAccountWithholdingsFundsAndValues)
{
    ASSERT_TRUE(posteo()) << textos().join(u'|').toStdString();
    const QStringList v = tablas();
    EXPECT_EQ(v[0], QStringLiteral("000200000005|OP|2210|2210|-1|"));
    EXPECT_EQ(v[1], QStringLiteral("000100000001|FC|000000000000|FC|1210|0;"
                                   "000100000001|FC|000200000005|OP|1210|0;"
                                   "000100000002|FC|000000000000|FC|2000|1000;"
                                   "000100000002|FC|000200000005|OP|1000|0"))
        << "the first invoice settled, the second left with the rest";
    // Gross income, income tax and both VAT rows (the 0.40 too), numbered per kind.
    EXPECT_EQ(v[2], QStringLiteral("B|000200000001|000200000013|30|;"
                                   "G|000200000001|000200000011|50|;"
                                   "I|000200000001|000200000012|21|000100000001;"
                                   "I|000200000002|000200000012|0.4|000100000002"));
    EXPECT_EQ(v[3], QStringLiteral("OP|0002|00000005|OP"));
    EXPECT_EQ(v[4], QStringLiteral("8|0")) << "the movement balances";
    // The accounts created for the withholdings, values and supplier name the supplier; the
    // cash account does not.
    EXPECT_EQ(v[5], QStringLiteral("0001|111001|H|608.6|||;"
                                   "0002|215011|H|50|||0000010;"
                                   "0003|215012|H|21.4|||0000010;"
                                   "0004|215014|H|30|||0000010;"
                                   "0005|111010|H|1000|CH|00000101|0000010;"
                                   "0006|111005|H|500|CT|00000077|0000010;"
                                   "0007|211001|D|1210|FC|00000001|0000010;"
                                   "0008|211001|D|1000|FC|00000002|0000010"));
    EXPECT_EQ(v[6], QStringLiteral("E|Diez S.A.|OP|00000005|0006|0000010"))
        << "the portfolio value delivered to the supplier by its line";
    EXPECT_EQ(v[7], QStringLiteral("2"));
    EXPECT_TRUE(finales.isEmpty());
}

// A funds slot nobody defined (here the supplier's account of the vouchers paid): each line on
// it goes to the undefined account, and the user is told once the posting has let its rows go,
// not while other workstations wait on them.
TEST_P(PosteoDeOrdenPago, ABlankFundsAccountIsToldOnceThePostingHasLetGoItsRows)
{
    m_o.imputacion.clear();
    {
        DialogosEnTransaccion vigia(dialogos);
        ASSERT_TRUE(posteo()) << textos().join(u'|').toStdString();
        EXPECT_EQ(vigia.enTransaccion, (QList<bool>{false, false}));
    }
    const QString aviso = QStringLiteral(
        "Hay una cuenta de Fondos que no se definio en Opciones/Fondos/Cuentas de Fondos o "
        "Opciones/Fondos/Bancos. Para no cancelar el proceso el sistema asignara el número "
        "000000000001 a esta cuenta.");
    EXPECT_EQ(textos(), (QStringList{aviso, aviso})) << "one for each line on the slot";
    EXPECT_EQ(filas(QStringLiteral("SELECT RNG,CUENTA,DH,IMPLOCAL FROM MOVFDOSI WHERE "
                                   "DH='D' ORDER BY RNG")),
              (QStringList{QStringLiteral("0007|000000000001|D|1210"),
                           QStringLiteral("0008|000000000001|D|1000")}));
    EXPECT_EQ(tablas()[4], QStringLiteral("8|0")) << "the movement balances";
}

// The cases that differ from the fixture order in one respect, each with what it must write.
TEST_P(PosteoDeOrdenPago, EachKindOfOrderWritesItsOwnRows)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(OrdenAceptada &, EstadoOrdenPago &)> preparo;
        int tabla;
        const char *esperado;
    };
    const auto unaFactura = [](OrdenAceptada &o, EstadoOrdenPago &e) {
        // Only the first invoice, its VAT and income tax, paid in cash.
        e.Comprobantes.Redimensiono(EstadoOrdenPago::kFilas,
                                    EstadoOrdenPago::kColumnasComprobantes);
        e.Comprobantes(0, 0) = QStringLiteral("FC");
        e.Comprobantes(0, 2) = QStringLiteral("000100000001");
        e.Comprobantes(0, 3) = QStringLiteral("L");
        e.Comprobantes(0, 4) = importeOP(1210);
        e.DatosComprobantes(1, 11).clear();
        e.MediosPago.Redimensiono(EstadoOrdenPago::kFilas, EstadoOrdenPago::kColumnasMedios);
        e.Retenciones = {};
        e.TotalComprobantesML = e.TotalComprobantesME = 1210;
        o.difML = 1210;
    };
    const std::vector<Caso> casos{
        {"a conversion removes its transitory order",
         [&](OrdenAceptada &, EstadoOrdenPago &e) {
             ejecuto(QStringLiteral("INSERT INTO OPCABEZA (PROVEEDOR,NUMERO) VALUES "
                                    "('0000010','000200000003')"));
             ejecuto(QStringLiteral("INSERT INTO OPITEMS (PROVEEDOR,NUMERO,ITEM) VALUES "
                                    "('0000010','000200000003','1000')"));
             e.ModoProceso = QStringLiteral("C");
             e.NumeroOPT = QStringLiteral("000200000003");
         },
         -1, "000200000005|OP|2210|2210|-1|000200000003;0;0"},
        {"the occasional party posts funds only, from its imputation",
         [&](OrdenAceptada &o, EstadoOrdenPago &e) {
             unaFactura(o, e);
             e.Comprobantes.Redimensiono(EstadoOrdenPago::kFilas,
                                         EstadoOrdenPago::kColumnasComprobantes);
             e.Proveedor = o.proveedor = EstadoOrdenPago::kOcasional;
             e.Imputaciones(0, 0) = QStringLiteral("611001");
             e.Imputaciones(0, 5) = importeOP(1210);
             e.Imputaciones(1, 0).clear();
         },
         -2, "OP|0002|00000005|MF;0001|111001|H|1210;0002|611001|D|1210;;"},
        {"an amount on account is the order's own head",
         [&](OrdenAceptada &o, EstadoOrdenPago &e) {
             unaFactura(o, e);
             e.Comprobantes(0, 0) = QStringLiteral("OP");
             e.Comprobantes(0, 2) = QStringLiteral("000000000000");
             e.Comprobantes(0, 4) = importeOP(500);
             e.DatosComprobantes(0, 11).clear();
             e.TotalComprobantesML = e.TotalComprobantesME = 500;
             o.difML = 500;
         },
         1,
         "000100000001|FC|000000000000|FC|1210|1210;000100000002|FC|000000000000|FC|2000|"
         "2000;000200000005|OP|000000000000|OP|500|-500"},
        {"a document handed to the supplier opens in its account",
         [&](OrdenAceptada &, EstadoOrdenPago &e) {
             ArregloLineas &m = e.MediosPago;
             m(1, 0) = QStringLiteral("DA");
             m(1, 1) = QStringLiteral("00000300");
             m(1, 10).clear();
             m(1, 11) = QStringLiteral("P");
             m(1, 12) = QStringLiteral("SI12");
             m(1, 13) = QStringLiteral("0002");
         },
         -3, "000200000300|DA|000000000000|DA|500|500;1"},
        {"a transfer credits the bank's account with its voucher",
         [&](OrdenAceptada &o, EstadoOrdenPago &) {
             o.difML = 0;
             o.transfML = 608.60;
             o.banco = QStringLiteral("001");
             o.valorTransferencia = QStringLiteral("TR");
             o.comprobanteTransferencia = QStringLiteral("123");
             o.fechaTransferencia = QDate(2026, 12, 14);
         },
         -4, "0001|111010|H|608.6|TR|00000123|001"},
        {"a negative cash amount is a debit of its size",
         [&](OrdenAceptada &o, EstadoOrdenPago &) { o.difML = -10; }, -4, "0001|111001|D|10|||"},
        {"a foreign total a cent from the vouchers' takes theirs",
         [&](OrdenAceptada &o, EstadoOrdenPago &e) {
             unaFactura(o, e);
             e.TotalComprobantesME = 1210.01;
         },
         0, "000200000005|OP|1210|1210.01|-1|"},
        {"a foreign total two cents away keeps the computed one",
         [&](OrdenAceptada &o, EstadoOrdenPago &e) {
             unaFactura(o, e);
             e.TotalComprobantesME = 1210.02;
         },
         0, "000200000005|OP|1210|1210|-1|"},
        {"installation ZEMA debits each voucher to the cost centre of its first imputation",
         [&](OrdenAceptada &, EstadoOrdenPago &e) {
             DatosGenerales.NMOD = QStringLiteral("ZEMA");
             e.CentroCostos = QStringLiteral("GRAL");
             for (const char *fila : {"'000100000001','FC','002','611001','CC2'",
                                      "'000100000001','FC','001','611001','CC1'",
                                      "'000100000002','NC','001','611001','CC3'"})
                 ejecuto(QStringLiteral("INSERT INTO IMPUTAC (PROVEEDOR,NROINTERNO,CODIGO,"
                                        "RENGLON,IMPUTACION,CCOSTOS) VALUES ('0000010',") +
                         QLatin1String(fila) + QLatin1Char(')'));
         },
         -5, "00000001|CC1;00000002|GRAL"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        DatosGenerales.NMOD.clear();
        m_o = orden();
        m_e = estado();
        c.preparo(m_o, m_e);
        ASSERT_TRUE(posteo()) << textos().join(u'|').toStdString();
        const QStringList v = tablas();
        QString obtenido;
        if (c.tabla == -1)
            obtenido = v[0] + u';' + v[8] + u';' + v[9];
        else if (c.tabla == -4)
            obtenido = filas(QStringLiteral("SELECT RNG,CUENTA,DH,IMPLOCAL,CODCOMP,NROCOMP,BANCO "
                                            "FROM MOVFDOSI WHERE RNG='0001'"))
                           .join(u';');
        else if (c.tabla == -5)
            obtenido = filas(QStringLiteral("SELECT NROCOMP,CCOSTO FROM MOVFDOSI WHERE "
                                            "CODCOMP='FC' ORDER BY RNG"))
                           .join(u';');
        else if (c.tabla == -3)
            obtenido = filas(QStringLiteral("SELECT CABEZA,CODCABEZA,APLICADO,CODAPLICAD,TOTALML,"
                                            "SALDOML FROM CTAPRO WHERE CODCABEZA='DA'"))
                           .join(u';') +
                       u';' +
                       filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE CODIGO='DA'"))
                           .join(QString());
        else if (c.tabla == -2)
            obtenido = v[3] + u';' +
                       filas(QStringLiteral("SELECT RNG,CUENTA,DH,IMPLOCAL FROM MOVFDOSI ORDER "
                                            "BY RNG"))
                           .join(u';') +
                       u';' + v[0] + u';' + v[2];
        else
            obtenido = v[c.tabla];
        EXPECT_EQ(obtenido, QLatin1String(c.esperado));
        deshago();
    }
}

// Every statement of the posting fails in turn: nothing stays written, the order keeps its
// number and certificates, and the next Accept posts it with them.
TEST_P(PosteoDeOrdenPago, AFailureAtAnyStatementLeavesNothingAndTheSameOrderPostsNext)
{
    const QStringList antes = tablas();
    QStringList sentencias;
    {
        Transaccion ensayo(*ConexionGestion);
        ConexionQueFalla registro(*ConexionGestion, 1 << 30);
        OrdenAceptada o = m_o;
        EstadoOrdenPago e = m_e;
        ASSERT_TRUE(PosteoOrdenPago::Posteo(o, e, QStringLiteral("T")));
        sentencias = registro.sentencias();
    }
    ASSERT_EQ(tablas(), antes);
    int fallidas = 0;
    for (int enesima = 1; enesima <= sentencias.size(); ++enesima) {
        const QString &sentencia = sentencias[enesima - 1];
        // A read that fails ends the program; only the writes are refused in turn.
        // An audit row refused stops nothing (its rule is the audit routine's).
        if (sentencia.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) ||
            sentencia.contains(QLatin1String("INTO AUDITA")))
            continue;
        SCOPED_TRACE(sentencia.toStdString());
        bool posteado = true;
        {
            ConexionQueFalla falla(*ConexionGestion, enesima);
            posteado = posteo();
        }
        ++fallidas;
        // Two statements do not hold the posting back: the audit row, and the one-statement
        // take of a register number, which the numbering does again in two steps.
        if (sentencia.contains(QLatin1String("INSERT INTO AUDITA")) ||
            sentencia.contains(QLatin1String("RETURNING"))) {
            EXPECT_TRUE(posteado);
            deshago();
            continue;
        }
        EXPECT_FALSE(posteado);
        EXPECT_EQ(tablas(), antes);
    }
    EXPECT_GT(fallidas, 20) << "voucher, ledger, register, movement, lines, values, numbers";
    EXPECT_TRUE(finales.isEmpty());
    EXPECT_EQ(m_o.Interno(), QStringLiteral("000200000005"));
    ASSERT_TRUE(posteo());
    EXPECT_EQ(tablas()[3], QStringLiteral("OP|0002|00000005|OP"));
    EXPECT_EQ(filas(QStringLiteral("SELECT NRORETEN FROM RETENCIO WHERE TIPO='I' ORDER BY 1")),
              (QStringList{QStringLiteral("000200000001"), QStringLiteral("000200000002")}))
        << "the register's numbers taken in the rolled-back attempts were given back with them";
}

// What another order took meanwhile refuses the posting whole: the voucher it settled, the
// value it delivered, the transitory order it converted, the number it used; each told once the
// posting has let go its rows.
TEST_P(PosteoDeOrdenPago, WhatAnotherOrderTookMeanwhileRefusesThePosting)
{
    struct Caso
    {
        const char *nombre;
        std::function<void()> antes;
        const char *mensaje;
    };
    const std::vector<Caso> casos{
        {"the first invoice settled by another order",
         [this]() {
             OrdenAceptada o = orden();
             o.numero = QStringLiteral("00000004");
             EstadoOrdenPago e = estado();
             e.Comprobantes(1, 0).clear();
             e.DatosComprobantes(0, 11).clear();
             e.MediosPago.Redimensiono(EstadoOrdenPago::kFilas, EstadoOrdenPago::kColumnasMedios);
             e.Retenciones = {};
             o.difML = 1210;
             ASSERT_TRUE(PosteoOrdenPago::Posteo(o, e, QStringLiteral("T")));
             dialogos.olvido();
         },
         "No existe el comprobante seleccionado o no tiene saldo."},
        {"the portfolio value delivered by another movement",
         [this]() { ejecuto(QStringLiteral("UPDATE VALOR SET CDE='E'")); },
         "Valor Depositado o Entregado."},
        {"the transitory order converted by another workstation",
         [this]() {
             m_e.ModoProceso = QStringLiteral("C");
             m_e.NumeroOPT = QStringLiteral("000200000003");
         },
         "Orden de Pago Transitoria 000200000003 Inexistente."},
        {"the order's number used by another order",
         [this]() {
             ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO) "
                                    "VALUES ('0000010','000200000005','OP')"));
         },
         "Ya existe ese Número de Comprobante para el Proveedor."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        m_o = orden();
        m_e = estado();
        c.antes();
        const QStringList antes = tablas();
        {
            DialogosEnTransaccion vigia(dialogos);
            EXPECT_FALSE(posteo());
            EXPECT_FALSE(vigia.enTransaccion.contains(true));
        }
        EXPECT_TRUE(textos().contains(QString::fromUtf8(c.mensaje)))
            << textos().join(u'|').toStdString();
        EXPECT_EQ(tablas(), antes);
        dialogos.olvido();
        deshago();
    }
}

// A cash order paying `importe` of one invoice, with no withholdings, its row loaded with the
// invoice's balance as the account holds it now.
EstadoOrdenPago ordenEnEfectivo(const char *factura, double importe)
{
    EstadoOrdenPago e;
    e.ModoProceso = QStringLiteral("7");
    e.Proveedor = QStringLiteral("0000010");
    e.TipoImputacion = QStringLiteral("F");
    e.SignoComprobante = QStringLiteral("-");
    e.NumeracionSecundaria = 1;
    e.Comprobantes(0, 0) = e.DatosComprobantes(0, 0) = QStringLiteral("FC");
    e.Comprobantes(0, 2) = QLatin1String(factura);
    e.Comprobantes(0, 3) = e.DatosComprobantes(0, 2) = QStringLiteral("L");
    e.Comprobantes(0, 4) = importeOP(importe);
    e.DatosComprobantes(0, 5) = QStringLiteral("FP");
    e.TotalComprobantesML = e.TotalComprobantesME = importe;
    ComprobantesOrdenPago::TomoSaldo(e, 0);
    return e;
}

// A foreign-currency invoice of 100 booked at 10, its head pending whole.
void facturaExtranjera(const std::function<void(const QString &)> &ejecuto, const QString &numero)
{
    ejecuto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,CODAPLICAD,"
                           "NROINTERNO,MONEDAORIG,TOTALML,SALDOML,TOTALME,SALDOME,SIGNO,"
                           "SIGNOSALDO,NROREAL,LETRA,FECEMISION,FECCONTAB) VALUES "
                           "('0000010','%1','FC','000000000000','FC','%1','E',1000,1000,100,100,"
                           "1,1,'%1','A','2026-12-01','2026-12-01')")
                .arg(numero));
    ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,NROREAL,MONEDAORIG,"
                           "TOTALML,TOTALME,SIGNO,SIGNOSALDO,LETRA) VALUES "
                           "('0000010','%1','FC','%1','E',1000,100,1,1,'A')")
                .arg(numero));
}

// A cash order paying that invoice whole at 11: a debit note of 100 closes the difference.
EstadoOrdenPago pagoAOnce(const char *factura)
{
    EstadoOrdenPago e = ordenEnEfectivo(factura, 100);
    e.Comprobantes(0, 3) = e.DatosComprobantes(0, 2) = QStringLiteral("E");
    e.TotalComprobantesML = 1100;
    e.TotalComprobantesME = 100;
    return e;
}

// An order may pay more than a voucher's balance: 150 of a balance of 100 is posted at its
// first Accept, under one number and with one print, and leaves the invoice 50 in favour.
TEST_P(PosteoDeOrdenPago, AnOrderPayingMoreThanTheBalanceIsPostedOnceWithOneNumberAndOnePrint)
{
    factura("000100000003", 100);
    filaTablas(QStringLiteral("SI091OP0002"), QStringLiteral("00000008"));
    EstadoOrdenPago e = ordenEnEfectivo("000100000003", 150);
    ASSERT_EQ(e.DatosComprobantes(0, EstadoOrdenPago::kDatoSaldoML), QStringLiteral("100"));
    OrdenAceptada o = orden();
    o.cartas = {};
    o.difML = 150;
    int impresiones = 0;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = elegidoComoElDialogo;
    s.Imprimo = [&](OrdenAceptada &) { ++impresiones; };
    AceptacionOrdenPago::Aceptacion a(s);
    ClsOpcabeza leida;
    EXPECT_EQ(a.Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP WHERE CODIGO='OP'")),
              QStringList{QStringLiteral("000200000009")});
    EXPECT_EQ(filas(QStringLiteral("SELECT TOTALML FROM CTAPRO WHERE CABEZA='000100000003' AND "
                                   "APLICADO='000200000009'")),
              QStringList{QStringLiteral("150")});
    EXPECT_EQ(filas(QStringLiteral("SELECT SALDOML FROM CTAPRO WHERE CABEZA='000100000003' AND "
                                   "APLICADO='000000000000'")),
              QStringList{QStringLiteral("-50")});
    EXPECT_EQ(filas(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091OP0002'")),
              QStringList{QStringLiteral("00000009")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")),
              QStringList{QStringLiteral("0")});
}

// A foreign-currency invoice of 100 booked at 10 and paid at 11 brings a debit note of 100: its
// question is asked before the posting opens its transaction, and the answer, carried in,
// decides whether the posting writes the note.
// A foreign-currency invoice booked at 10 and paid at 11 brings a debit note: its question is
// asked before the posting opens its transaction, and the answer, carried in, decides whether
// the posting writes the note.
TEST_P(PosteoDeOrdenPago, TheExchangeNoteIsAskedBeforeThePostingAndItsAnswerCarriedIn)
{
    notasDeDiferencia();
    const struct
    {
        const char *factura, *numero;
        Dialogos::Respuesta respuesta;
        QStringList notas;
    } casos[] = {{"000100000021", "00000006", Dialogos::Respuesta::Si, {QStringLiteral("100")}},
                 {"000100000022", "00000007", Dialogos::Respuesta::No, {}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.factura);
        const QString factura = QString::fromLatin1(c.factura);
        facturaExtranjera([this](const QString &s) { ejecuto(s); }, factura);
        EstadoOrdenPago e = pagoAOnce(c.factura);
        OrdenAceptada o = ordenAOnce();
        o.numero = QLatin1String(c.numero);
        dialogos.respondo(c.respuesta);
        {
            DialogosEnTransaccion vigia(dialogos);
            ASSERT_TRUE(PosteoOrdenPago::Posteo(o, e, QStringLiteral("T")))
                << textos().join(u'|').toStdString();
            EXPECT_FALSE(vigia.enTransaccion.contains(true));
        }
        EXPECT_EQ(textos().filter(QStringLiteral("Desea generar la Diferencia de Cambio")).size(),
                  1)
            << textos().join(u'|').toStdString();
        EXPECT_EQ(filas(QStringLiteral("SELECT TOTALML FROM CTAPRO WHERE CABEZA='%1' AND "
                                       "CODAPLICAD='DP'")
                            .arg(factura)),
                  c.notas);
        dialogos.olvido();
    }
}

// A note that appears only once the posting runs (the company's note code set meanwhile) was
// asked about by nobody: the posting writes nothing and says so once it has let go its rows,
// and the next Accept asks.
TEST_P(PosteoDeOrdenPago, AnExchangeNoteNobodyWasAskedAboutStopsThePosting)
{
    notasDeDiferencia();
    DatosGenerales.NDOExt.clear();
    facturaExtranjera([this](const QString &s) { ejecuto(s); }, QStringLiteral("000100000021"));
    const QStringList antes = tablas();
    ConexionGestion->setInterceptor([](const QString &s) -> std::optional<QSqlError> {
        if (s.startsWith(QStringLiteral("INSERT INTO CTAPROCOMP")))
            DatosGenerales.NDOExt = QStringLiteral("DP");
        return std::nullopt;
    });
    EstadoOrdenPago e = pagoAOnce("000100000021");
    OrdenAceptada o = ordenAOnce();
    {
        DialogosEnTransaccion vigia(dialogos);
        EXPECT_FALSE(PosteoOrdenPago::Posteo(o, e, QStringLiteral("T")));
        EXPECT_FALSE(vigia.enTransaccion.contains(true));
    }
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(textos(), QStringList{QStringLiteral("La diferencia de cambio de un comprobante "
                                                   "cambió mientras se grababa la orden: acepte "
                                                   "otra vez.")});
    EXPECT_EQ(tablas(), antes);
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    e = pagoAOnce("000100000021");
    o = ordenAOnce();
    ASSERT_TRUE(PosteoOrdenPago::Posteo(o, e, QStringLiteral("T")))
        << textos().join(u'|').toStdString();
    EXPECT_EQ(textos().filter(QStringLiteral("Desea generar la Diferencia de Cambio")).size(), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT TOTALML FROM CTAPRO WHERE CODAPLICAD='DP'")),
              QStringList{QStringLiteral("100")});
}

// Another workstation pays part of an invoice after this one loaded it in an order: the order
// is stopped at its checks, before it takes a number or prints, and nothing of it is written;
// loaded again, it is posted.
TEST_P(PosteoDeOrdenPago, AnInvoicePaidByAnotherWorkstationAfterItWasLoadedIsToldBeforeNumbering)
{
    factura("000100000003", 100);
    filaTablas(QStringLiteral("SI091OP0002"), QStringLiteral("00000008"));
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    EstadoOrdenPago e = ordenEnEfectivo("000100000003", 100);
    otro.actuo([&] {
        OrdenAceptada o = orden();
        o.numero = QStringLiteral("00000004");
        o.cartas = {};
        o.difML = 40;
        EstadoOrdenPago delOtro = ordenEnEfectivo("000100000003", 40);
        ASSERT_TRUE(PosteoOrdenPago::Posteo(o, delOtro, QStringLiteral("Otro")));
    });
    int impresiones = 0;
    bool numerado = false;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [&numerado](const QString &codigo) {
        numerado = true;
        return elegidoComoElDialogo(codigo);
    };
    s.Imprimo = [&](OrdenAceptada &) { ++impresiones; };
    ClsOpcabeza leida;
    OrdenAceptada o = orden();
    o.cartas = {};
    o.difML = 100;
    AceptacionOrdenPago::Aceptacion a(s);
    EXPECT_EQ(a.Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Detenido);
    EXPECT_FALSE(numerado) << "no number is asked for";
    EXPECT_EQ(impresiones, 0);
    EXPECT_FALSE(a.Retenida());
    EXPECT_EQ(a.Detencion(), (AceptacionOrdenPago::Parada{0, QStringLiteral("Tabla1"), -1}));
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_TRUE(textos().last().startsWith(
        QStringLiteral("Otro puesto pagó el comprobante 0001-00000003 después de cargarlo")))
        << textos().last().toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP WHERE CODIGO='OP'")),
              QStringList{QStringLiteral("000200000004")});
    EXPECT_EQ(filas(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091OP0002'")),
              QStringList{QStringLiteral("00000008")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")),
              QStringList{QStringLiteral("0")});

    EstadoOrdenPago cargada = ordenEnEfectivo("000100000003", 100);
    EXPECT_EQ(a.Acepto(o, cargada, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << "its balance as it now stands";
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT SALDOML FROM CTAPRO WHERE CABEZA='000100000003' AND "
                                   "APLICADO='000000000000'")),
              QStringList{QStringLiteral("-40")});
}

// The checks of a definitive order stop at the first that refuses, with its message (or none)
// and where the user goes to correct it.
TEST_P(PosteoDeOrdenPago, TheChecksOfADefinitiveOrderStopWhereTheOrderMustBeCorrected)
{
    using AceptacionOrdenPago::Parada;
    struct Caso
    {
        const char *nombre;
        std::function<void(OrdenAceptada &, EstadoOrdenPago &)> cambio;
        QList<Dialogos::Respuesta> respuestas;
        bool pasa;
        Parada parada;
        QStringList mensajes;
    };
    const auto no = Dialogos::Respuesta::No;
    const auto si = Dialogos::Respuesta::Si;
    const QString negativaIB =
        QStringLiteral("La retención de Ingresos Brutos es negativa.\n\nDesea continuar ?");
    const std::vector<Caso> casos{
        {"a balanced order passes", [](OrdenAceptada &, EstadoOrdenPago &) {}, {}, true, {}, {}},
        {"an unassigned balance",
         [](OrdenAceptada &, EstadoOrdenPago &e) { e.SaldoOrden = 0.01; },
         {},
         false,
         {1, QStringLiteral("Tabla2"), -1},
         {QStringLiteral("La Orden de pago NO Balancea.")}},
        {"a transfer without its bank",
         [](OrdenAceptada &o, EstadoOrdenPago &) {
             o.transfML = 10;
             o.valorTransferencia = QStringLiteral("TR");
         },
         {},
         false,
         {2, QStringLiteral("COMBanco"), -1},
         {QStringLiteral("Falta elegir el Banco de la transferencia.")}},
        {"a transfer without its value code",
         [](OrdenAceptada &o, EstadoOrdenPago &) {
             o.transfML = 10;
             o.banco = QStringLiteral("001");
         },
         {},
         false,
         {2, QStringLiteral("COMValor"), -1},
         {AceptacionOrdenPago::FaltaValorTransferencia()}},
        {"a VAT withheld without its regime",
         [](OrdenAceptada &, EstadoOrdenPago &e) { e.DatosComprobantes(1, 12).clear(); },
         {},
         false,
         {0, QStringLiteral("Tabla1"), 1},
         {QStringLiteral("Falta ingresar el Régimen para el código de retención de IVA del "
                         "comprobante 0001-00000002.")}},
        {"two negative jurisdictions, the second refused",
         [](OrdenAceptada &, EstadoOrdenPago &e) {
             e.Retenciones.RetencionIIBB[1] = -1;
             e.Retenciones.RetencionIIBB[3] = -2;
         },
         {si, no},
         false,
         {},
         {negativaIB, negativaIB}},
        {"a negative VAT accepted goes on",
         [](OrdenAceptada &, EstadoOrdenPago &e) { e.Retenciones.RetencionIVA = -1; },
         {si},
         true,
         {},
         {QStringLiteral("La retención de I.V.A. es negativa.\n\nDesea continuar ?")}},
        {"an imputation not built yet stops silently",
         [](OrdenAceptada &, EstadoOrdenPago &e) { e.AsientoGenerado = false; },
         {},
         false,
         {4, QStringLiteral("TDBImputaciones"), -1},
         {}},
        {"an unbalanced imputation",
         [](OrdenAceptada &, EstadoOrdenPago &e) { e.Imputaciones(1, 5) = importeOP(2200); },
         {},
         false,
         {4, QStringLiteral("TDBImputaciones"), -1},
         {QStringLiteral("El Asiento NO Balancea.")}},
        {"an imputation account that does not exist",
         [](OrdenAceptada &, EstadoOrdenPago &e) { e.Imputaciones(1, 10) = QStringLiteral("CI"); },
         {},
         false,
         {4, QStringLiteral("TDBImputaciones"), -1},
         {QStringLiteral("Cuenta 111001 Inexistente.")}},
        {"a code whose format has no copies for the order's kind",
         [](OrdenAceptada &o, EstadoOrdenPago &e) {
             o.codMov = QStringLiteral("OZ");
             e.FormatoImpresion = QStringLiteral("Z");
         },
         {},
         false,
         {},
         {QStringLiteral("El código OZ se imprime con el formato Z, que no tiene copias "
                         "definidas: el comprobante se numeraría y registraría sin imprimirse."
                         "\n\nDefina sus copias en Opciones > Comprobantes, pestaña Copias de "
                         "Comprobantes, o deje el código sin formato de impresión.")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        OrdenAceptada o = orden();
        EstadoOrdenPago e = estado();
        e.DatosComprobantes(0, 12) = e.DatosComprobantes(1, 12) = QStringLiteral("001");
        c.cambio(o, e);
        for (Dialogos::Respuesta r : c.respuestas)
            dialogos.respondo(r);
        AceptacionOrdenPago::Aceptacion a({});
        EXPECT_EQ(a.Controlo(o, e, QStringLiteral("T")), c.pasa);
        EXPECT_EQ(a.Detencion(), c.parada);
        EXPECT_EQ(textos(), c.mensajes);
        dialogos.olvido();
    }
}

// Accept on a definitive order: a cancelled number takes and writes nothing; a posting that
// rolls back keeps the order, says the printed documents are void and mails nothing; the next
// Accept posts it under the same order and certificate numbers without asking for any.
TEST_P(PosteoDeOrdenPago, ARolledBackPostingIsPostedByTheNextAcceptWithTheSameNumbers)
{
    int pedidos = 0, impresiones = 0, avisos = 0;
    std::optional<AceptacionOrdenPago::NumeroElegido> respuesta;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [&](const QString &codigo) {
        EXPECT_EQ(codigo, QStringLiteral("OP"));
        ++pedidos;
        return respuesta;
    };
    s.Imprimo = [&](OrdenAceptada &) { ++impresiones; };
    s.Aviso = [&](const OrdenAceptada &) { ++avisos; };
    // The certificates' counters of the branch: income tax, VAT and the capital's gross income.
    filaTablas(QStringLiteral("SI091CG0002"), QStringLiteral("00000020"));
    filaTablas(QStringLiteral("SI091CI0002"), QStringLiteral("00000030"));
    filaTablas(QStringLiteral("SI091CB0002CF"), QStringLiteral("00000040"));
    const QString contadores = QStringLiteral(
        "SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE LIKE 'SI091C%' ORDER BY CLAVE");
    const QString cartas = QStringLiteral("SELECT TIPO,CARTA FROM RETENCIO ORDER BY TIPO,CARTA");
    AceptacionOrdenPago::Aceptacion a(s);
    ClsOpcabeza leida;
    m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
    const QStringList antes = tablas();

    EXPECT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Detenido);
    EXPECT_EQ(tablas(), antes);
    EXPECT_EQ(impresiones, 0);

    respuesta = AceptacionOrdenPago::NumeroElegido{
        QStringLiteral("0002"), QStringLiteral("00000009"), QStringLiteral("1100100000")};
    // The same Accept recorded in a transaction rolled back, to find the fund movement's
    // header among its statements; then that statement refused: the whole posting rolls back.
    int enesima = 0;
    {
        Transaccion ensayo(*ConexionGestion);
        ConexionQueFalla registro(*ConexionGestion, 1 << 30);
        OrdenAceptada o = m_o;
        EstadoOrdenPago e = m_e;
        AceptacionOrdenPago::Servicios numerado;
        numerado.PidoNumero = [&](const QString &) { return respuesta; };
        AceptacionOrdenPago::Aceptacion ensayada(numerado);
        ASSERT_EQ(ensayada.Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
        const QStringList vistas = registro.sentencias();
        while (enesima < vistas.size() &&
               !vistas[enesima].startsWith(QLatin1String("INSERT INTO MOVFDOSC")))
            ++enesima;
        ASSERT_LT(enesima, vistas.size());
    }
    dialogos.olvido();
    AceptacionOrdenPago::Fin fin{};
    {
        ConexionQueFalla falla(*ConexionGestion, enesima + 1);
        fin = a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T"));
        ASSERT_TRUE(falla.fallo());
    }
    EXPECT_EQ(fin, AceptacionOrdenPago::Fin::Retenido);
    EXPECT_TRUE(a.Retenida());
    EXPECT_EQ(tablas(), antes);
    EXPECT_EQ(avisos, 0) << "no advice for an order that was not posted";
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_TRUE(textos().last().contains(QStringLiteral("no tienen validez")))
        << textos().join(u'|').toStdString();
    EXPECT_EQ(m_o.Interno(), QStringLiteral("000200000009"));
    // The certificates took their numbers before the posting, each committed at once: the
    // rollback gives none back, so no later order can be handed one of them.
    const QStringList tomados{QStringLiteral("SI091CB0002CF|00000041"),
                              QStringLiteral("SI091CG0002|00000021"),
                              QStringLiteral("SI091CI0002|00000031")};
    EXPECT_EQ(filas(contadores), tomados);

    dialogos.olvido();
    respuesta.reset();
    EXPECT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    EXPECT_EQ(pedidos, 2) << "the held order takes no second number";
    EXPECT_EQ(filas(contadores), tomados) << "nor a second certificate number";
    EXPECT_EQ(impresiones, 2);
    EXPECT_EQ(avisos, 1);
    EXPECT_EQ(tablas()[0], QStringLiteral("000200000009|OP|2210|2210|-1|"));
    const QStringList primeras{QStringLiteral("B|000200000041"), QStringLiteral("G|000200000021"),
                               QStringLiteral("I|000200000031"), QStringLiteral("I|000200000031")};
    EXPECT_EQ(filas(cartas), primeras);
    EXPECT_FALSE(a.Retenida());

    // The next order's certificates follow: no certificate number is stored twice.
    deshago();
    respuesta = AceptacionOrdenPago::NumeroElegido{
        QStringLiteral("0002"), QStringLiteral("00000010"), QStringLiteral("0000000000")};
    EXPECT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    EXPECT_EQ(filas(cartas),
              (QStringList{QStringLiteral("B|000200000042"), QStringLiteral("G|000200000022"),
                           QStringLiteral("I|000200000032"), QStringLiteral("I|000200000032")}));
}

// A certificate number that cannot be taken stops the order before anything prints, with
// nothing taken: the order's number, the certificate numbers taken before it and the row that
// would hold them all roll back together, and the next Accept takes the same numbers again.
TEST_P(PosteoDeOrdenPago, ACertificateNumberThatCannotBeTakenTakesNoNumberAndPrintsNothing)
{
    const QString pendientes = QStringLiteral("SELECT NUMERO,ESTADO FROM FACPENDIENTES");
    filaTablas(QStringLiteral("SI091CG0002"), QStringLiteral("00000020"));
    filaTablas(QStringLiteral("SI091CB0002CF"), QStringLiteral("00000040"));
    m_o.cartas = {};
    m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
    ClsOpcabeza leida;
    int impresiones = 0;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [](const QString &) {
        return std::optional<AceptacionOrdenPago::NumeroElegido>{
            {QStringLiteral("0002"), QStringLiteral("00000009"), QStringLiteral("0000000000")}};
    };
    s.Imprimo = [&](OrdenAceptada &) { ++impresiones; };
    // The VAT counter is exhausted: no number can be taken from it.
    filaTablas(QStringLiteral("SI091CI0002"), QStringLiteral("99999999"));
    AceptacionOrdenPago::Aceptacion a(s);
    EXPECT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Detenido);
    EXPECT_FALSE(a.Retenida());
    EXPECT_EQ(impresiones, 0) << "nothing prints before every number is taken";
    EXPECT_EQ(filas(pendientes), QStringList());
    EXPECT_EQ(filas(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091CG0002'")),
              QStringList{QStringLiteral("00000020")})
        << "the income-tax number taken before the failure went back with it";
    EXPECT_TRUE(m_o.cartas.ganancias.isEmpty());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CONTROL")),
              QStringList{QStringLiteral("0")});

    // The counter put right, the next Accept takes the rest and posts.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000030' WHERE CLAVE='SI091CI0002'"));
    dialogos.olvido();
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT TIPO,CARTA FROM RETENCIO WHERE TIPO IN ('G','B') "
                                   "ORDER BY TIPO")),
              (QStringList{QStringLiteral("B|000200000041"), QStringLiteral("G|000200000021")}));
    EXPECT_TRUE(filas(pendientes).isEmpty());
}

// Why a certificate number cannot be taken is told only once the numbering transaction has let
// the counter rows go: while the message shows, another workstation takes the next number of a
// row the failed taking had raised, and gets the one it gave back.
TEST_P(PosteoDeOrdenPago, ACertificateNumberThatCannotBeTakenIsToldWithTheCountersFree)
{
    class MensajeConOtroPuesto final : public Dialogos::Interfaz
    {
    public:
        explicit MensajeConOtroPuesto(OtroPuesto &otro) : m_otro(otro) {}
        Dialogos::Respuesta mostrar(const Dialogos::Mensaje &m) override
        {
            textos << m.texto;
            const bool enTransaccion = ConexionGestion->EnTransaccion();
            EXPECT_FALSE(enTransaccion) << m.texto.toStdString();
            // Only with the rows free: a row held would keep the other workstation waiting.
            if (!enTransaccion)
                m_otro.actuo([&] {
                    tomados << RutinasDorsel::ObtengoNumeroCertificado(
                        QStringLiteral("G"), QStringLiteral("0002"), 1, {});
                });
            return m.porDefecto;
        }
        std::optional<QString> elegirCarpeta(const QString &, const QString &) override
        {
            return std::nullopt;
        }
        std::optional<QString> elegirArchivo(const Dialogos::Eleccion &) override
        {
            return std::nullopt;
        }
        std::optional<QColor> elegirColor(const QColor &) override { return std::nullopt; }
        std::optional<QFont> elegirFuente(const QFont &) override { return std::nullopt; }
        QStringList textos;
        QStringList tomados;

    private:
        OtroPuesto &m_otro;
    };

    filaTablas(QStringLiteral("SI091CG0002"), QStringLiteral("00000020"));
    filaTablas(QStringLiteral("SI091CI0002"), QStringLiteral("99999999"));
    m_o.cartas = {};
    m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
    ClsOpcabeza leida;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [](const QString &) {
        return std::optional<AceptacionOrdenPago::NumeroElegido>{
            {QStringLiteral("0002"), QStringLiteral("00000009"), QStringLiteral("0000000000")}};
    };
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    MensajeConOtroPuesto mensajes(otro);
    Dialogos::instalar(&mensajes);
    AceptacionOrdenPago::Aceptacion a(s);
    const AceptacionOrdenPago::Fin fin =
        a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T"));
    Dialogos::instalar(&dialogos);
    EXPECT_EQ(fin, AceptacionOrdenPago::Fin::Detenido);
    ASSERT_EQ(mensajes.textos.size(), 1) << mensajes.textos.join(u'|').toStdString();
    EXPECT_TRUE(mensajes.textos[0].contains(QStringLiteral("llegó al número 99999999")))
        << mensajes.textos[0].toStdString();
    EXPECT_EQ(mensajes.tomados, QStringList{QStringLiteral("000200000021")});
    EXPECT_EQ(filas(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091CG0002'")),
              QStringList{QStringLiteral("00000021")});
    EXPECT_TRUE(filas(QStringLiteral("SELECT NUMERO FROM FACPENDIENTES")).isEmpty());
}

// A number chosen that another voucher of the supplier already carries is refused by its
// taking: the counter stays where the dialog read it, nothing holds a number, and the refusal
// is told once.
TEST_P(PosteoDeOrdenPago, AChosenNumberAlreadyUsedTakesNothing)
{
    const QString contador = QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091OP0002'");
    filaTablas(QStringLiteral("SI091OP0002"), QStringLiteral("00000008"));
    ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO) VALUES "
                           "('0000010','000200000009','OP')"));
    m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
    ClsOpcabeza leida;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = elegidoComoElDialogo;
    int impresiones = 0;
    s.Imprimo = [&](OrdenAceptada &) { ++impresiones; };
    AceptacionOrdenPago::Aceptacion a(s);
    EXPECT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Detenido);
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000008")});
    EXPECT_TRUE(filas(QStringLiteral("SELECT NUMERO FROM FACPENDIENTES")).isEmpty());
    EXPECT_EQ(impresiones, 0);
    EXPECT_EQ(textos().filter(QStringLiteral("Ya existe ese Número de Comprobante")).size(), 1)
        << textos().join(u'|').toStdString();
}

// A pending row that cannot be owned (its lock file cannot be made) is told before the number
// is asked for or taken, never while the counter row is locked: nothing is raised, printed or
// posted, and the next Accept, with its lock file made, numbers and posts the order.
TEST_P(PosteoDeOrdenPago, APendingRowThatCannotBeOwnedIsToldBeforeTheCounterIsLocked)
{
    const QString contador = QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091OP0002'");
    const QString ordenes =
        QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP WHERE PROVEEDOR='0000010' AND "
                       "CODIGO='OP'");
    filaTablas(QStringLiteral("SI091OP0002"), QStringLiteral("00000008"));
    m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
    ClsOpcabeza leida;
    int pedidos = 0;
    int impresiones = 0;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [&pedidos](const QString &codigo) {
        ++pedidos;
        return elegidoComoElDialogo(codigo);
    };
    s.Imprimo = [&impresiones](OrdenAceptada &) { ++impresiones; };
    AceptacionOrdenPago::Aceptacion a(s);
    {
        SinCerrojosDePendientes sinCerrojos;
        DialogosEnTransaccion vigia(dialogos);
        EXPECT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Detenido);
        ASSERT_FALSE(vigia.enTransaccion.isEmpty());
        EXPECT_FALSE(vigia.enTransaccion.contains(true));
    }
    ASSERT_FALSE(textos().isEmpty());
    EXPECT_TRUE(textos()[0].startsWith(QLatin1String("No se puede crear el archivo")))
        << textos()[0].toStdString();
    EXPECT_EQ(pedidos, 0) << "told before the dialog asks";
    EXPECT_EQ(impresiones, 0);
    EXPECT_FALSE(a.Retenida());
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000008")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")),
              QStringList{QStringLiteral("0")});
    EXPECT_TRUE(filas(ordenes).isEmpty());

    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    EXPECT_EQ(pedidos, 1);
    EXPECT_EQ(impresiones, 1);
    EXPECT_EQ(filas(ordenes), QStringList{QStringLiteral("000200000009")});
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000009")});
}

// The partners of a partnership are read once for the order: another workstation adding one
// and removing another between the certificate numbers and the posting changes nothing of what
// the order posts, so every row keeps the number taken for its partner and none goes without.
TEST_P(PosteoDeOrdenPago, APartnerChangedAfterTheNumbersAreTakenLeavesTheOrdersPartnersAsNumbered)
{
    ejecuto(QStringLiteral("INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) VALUES "
                           "('0000010','0000011',50),('0000010','0000013',50)"));
    filaTablas(QStringLiteral("SI091CS0002"), QStringLiteral("00000050"));
    m_o.cartas = {};
    m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
    m_e.Retencion.proveedor.RETCONSTRU = QStringLiteral("S");
    m_e.Retencion.ajustes.aplicar2682 = true;
    m_e.Retenciones.RetencionConstruccion = {120, 0};
    m_e.Retenciones.SujetoConstruccion = {10000, 0};
    m_e.Retenciones.PagadoConstruccion = 2210;
    ClsOpcabeza leida;
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [](const QString &) {
        return std::optional<AceptacionOrdenPago::NumeroElegido>{
            {QStringLiteral("0002"), QStringLiteral("00000009"), QStringLiteral("0000000000")}};
    };
    bool cambiado = false;
    s.Imprimo = [&](OrdenAceptada &) {
        cambiado = otro.conexion().Execute(QStringLiteral(
                       "INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) VALUES "
                       "('0000010','0000012',30)")) &&
                   otro.conexion().Execute(
                       QStringLiteral("DELETE FROM PROVPARSOC WHERE INTEGRANTE='0000013'"));
    };
    AceptacionOrdenPago::Aceptacion a(s);
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    EXPECT_TRUE(cambiado);
    EXPECT_EQ(filas(QStringLiteral("SELECT INTEGRANTE,PARTICIPACION,CARTA,IMPRETEN FROM RETENCIO "
                                   "WHERE TIPO='S' ORDER BY INTEGRANTE")),
              (QStringList{QStringLiteral("0000011|50|000200000051|60"),
                           QStringLiteral("0000013|50|000200000052|60")}));
}

// From its number to its posting a definitive order is held by its pending row: posted, the row
// goes with the posting; let go by Cancel, by its window closing or by the workstation's crash,
// the row goes and the number, once printed, stays issued and is recorded as an annulled order
// of the supplier; one killed before printing gives its number back and records nothing.
TEST_P(PosteoDeOrdenPago, AnOrderHeldNumberedIsLetGoByCancelClosingOrACrashWithItsNumberKept)
{
    const QString pendientes =
        QStringLiteral("SELECT ORIGEN,CLAVE,CASILLA,NUMERO,CODIGO,ESTADO FROM FACPENDIENTES");
    const QString contador = QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091OP0002'");
    // The order's voucher and head rows as an annulment leaves them: stamped, every amount and
    // sign 0, the order's identification and issue date kept.
    const auto anulada = [](const char *interno) {
        return filas(QStringLiteral("SELECT C.PROVEEDOR,C.NROREAL,C.LETRA,C.FECEMISION,C.RAZSOCIAL,"
                                    "C.TOTALML,C.SIGNO,C.SIGNOSALDO,H.TOTALML,H.SALDOML,H.SIGNO "
                                    "FROM CTAPROCOMP C JOIN CTAPRO H ON H.PROVEEDOR=C.PROVEEDOR "
                                    "AND H.CABEZA=C.NROINTERNO AND H.CODCABEZA=C.CODIGO AND "
                                    "H.APLICADO='000000000000' AND H.CODAPLICAD=C.CODIGO WHERE "
                                    "C.CODIGO='OP' AND C.NROINTERNO='%1' AND C.FECANULACION IS "
                                    "NOT NULL AND H.FECANULACION IS NOT NULL")
                         .arg(QLatin1String(interno)));
    };
    const auto enCuenta = [](const char *interno) {
        return filas(
            QStringLiteral("SELECT COUNT(*) FROM CTAPRO WHERE NROINTERNO='%1' OR CABEZA='%1'")
                .arg(QLatin1String(interno)));
    };
    filaTablas(QStringLiteral("SI091OP0002"), QStringLiteral("00000009"));
    ClsOpcabeza leida;
    m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
    bool entregoValor = false;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [](const QString &) {
        return std::optional<AceptacionOrdenPago::NumeroElegido>{
            {QStringLiteral("0002"), QStringLiteral("00000009"), QStringLiteral("0000000000")}};
    };
    // Another order hands the portfolio value over while this one prints: the posting rolls
    // back and the order stays held.
    s.Imprimo = [&](OrdenAceptada &) {
        if (entregoValor)
            ejecuto(QStringLiteral("UPDATE VALOR SET CDE='E'"));
    };
    enum class Fin { Posteada, Cancelada, VentanaCerrada };
    for (const Fin fin : {Fin::Posteada, Fin::Cancelada, Fin::VentanaCerrada}) {
        SCOPED_TRACE(int(fin));
        deshago();
        dialogos.olvido();
        OrdenAceptada o = m_o;
        EstadoOrdenPago e = m_e;
        auto a = std::make_unique<AceptacionOrdenPago::Aceptacion>(s);
        entregoValor = true;
        ASSERT_EQ(a->Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Retenido);
        EXPECT_EQ(filas(pendientes),
                  QStringList{QStringLiteral("OP|SI091OP0002|1|000200000009|OP|I")});
        entregoValor = false;
        ejecuto(QStringLiteral("UPDATE VALOR SET CDE='C'"));
        dialogos.olvido();
        switch (fin) {
        case Fin::Posteada:
            EXPECT_EQ(a->Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
                      AceptacionOrdenPago::Fin::Registrado)
                << textos().join(u'|').toStdString();
            EXPECT_EQ(tablas()[0], QStringLiteral("000200000009|OP|2210|2210|-1|"));
            break;
        case Fin::Cancelada:
            a->Suelto(QStringLiteral("T"));
            EXPECT_FALSE(a->Retenida());
            break;
        case Fin::VentanaCerrada:
            a.reset();
            EXPECT_EQ(filas(pendientes).size(), 1) << "the row outlives its window";
            AceptacionOrdenPago::Aceptacion::SueltoHuerfanas(QStringLiteral("T"));
            ASSERT_EQ(textos().size(), 1);
            EXPECT_TRUE(textos()[0].startsWith(QStringLiteral("La Orden de Pago 0002-00000009 "
                                                              "quedó sin registrar")))
                << textos()[0].toStdString();
            break;
        }
        EXPECT_EQ(filas(pendientes), QStringList());
        EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000009")})
            << "a printed number is never given back";
        if (fin != Fin::VentanaCerrada) {
            EXPECT_TRUE(textos().filter(QStringLiteral("sin registrar")).isEmpty());
        }
        if (fin == Fin::Posteada) {
            EXPECT_EQ(anulada("000200000009"), QStringList());
        } else {
            EXPECT_EQ(anulada("000200000009"),
                      QStringList{QStringLiteral("0000010|000200000009|X|2026-12-15|Diez "
                                                 "S.A.|0|0|0|0|0|0")});
            EXPECT_EQ(enCuenta("000200000009"), QStringList{QStringLiteral("1")})
                << "the order's head row alone: nothing of it is applied";
        }
    }

    // A workstation killed while it holds an order withholding income tax: inside the taking of
    // its numbers it has taken none; before printing the order's and the certificate's numbers
    // go back; after it both stay issued and the next opening tells the order is void. Every
    // counter always stands at what the posted orders and the pending rows account for.
    const QString certificados =
        QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091CG0002'");
    filaTablas(QStringLiteral("SI091CG0002"), QStringLiteral("00000020"));
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    for (const char *etapa : {"T", "N", "I"}) {
        SCOPED_TRACE(etapa);
        ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000009' WHERE CLAVE='SI091OP0002'"));
        ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000020' WHERE CLAVE='SI091CG0002'"));
        dialogos.olvido();
        const SesionesDelServidor::Anotadas sesiones(GetParam());
        QProcess p;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_orden_pago")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QStringLiteral("retener"), QStringLiteral("0002"),
                 QLatin1String(etapa), QStringLiteral("1")});
        ASSERT_TRUE(QTest::qWaitFor(
            [&p] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 60000));
        ASSERT_EQ(p.readLine().trimmed(), QByteArray("RETENIDA 000200000010"))
            << p.readAllStandardError().toStdString();
        const bool tomando = qstrcmp(etapa, "T") == 0;
        // Until the taking commits, nothing of it is seen.
        EXPECT_EQ(filas(pendientes),
                  tomando ? QStringList()
                          : QStringList{QStringLiteral("OP|SI091OP0002|1|000200000010|OP|") +
                                        QLatin1String(etapa)});
        if (!tomando) {
            // Whose order it is, as its numbers were taken, and its certificate's number.
            EXPECT_EQ(
                filas(QStringLiteral("SELECT SESION FROM FACPENDIENTES")),
                QStringList{
                    QStringLiteral(
                        "PROVEEDOR\t0000010\nEMISION\t2026-12-15\nRAZSOCIAL\t%1\nCUIT\t%2\n"
                        "SI091CG0002\t1\t000200000021")
                        .arg(qstrcmp(etapa, "I") == 0 ? QStringLiteral("Diez S.A.") : QString(),
                             qstrcmp(etapa, "I") == 0 ? QStringLiteral("30712345671")
                                                      : QString())});
        }
        // While it lives its order is not this window's to let go.
        AceptacionOrdenPago::Aceptacion::SueltoHuerfanas(QStringLiteral("T"));
        EXPECT_EQ(filas(pendientes).size(), tomando ? 0 : 1);
        ASSERT_TRUE(sesiones.Mato(p));
        AceptacionOrdenPago::Aceptacion::SueltoHuerfanas(QStringLiteral("T"));
        EXPECT_EQ(filas(pendientes), QStringList());
        const bool impresa = qstrcmp(etapa, "I") == 0;
        EXPECT_EQ(filas(contador),
                  QStringList{impresa ? QStringLiteral("00000010") : QStringLiteral("00000009")});
        EXPECT_EQ(filas(certificados),
                  QStringList{impresa ? QStringLiteral("00000021") : QStringLiteral("00000020")});
        EXPECT_EQ(textos()
                      .filter(QStringLiteral("0002-00000010 quedó sin registrar al cerrarse "
                                             "su ventana y se registró anulada"))
                      .size(),
                  impresa ? 1 : 0);
        EXPECT_EQ(anulada("000200000010").size(), impresa ? 1 : 0);
        EXPECT_EQ(enCuenta("000200000010"),
                  QStringList{impresa ? QStringLiteral("1") : QStringLiteral("0")});
    }
}

// A printed order held because another workstation posted an order under its number while it
// printed: let go, its number stands on that other order, and nothing is recorded as annulled.
TEST_P(PosteoDeOrdenPago, AnOrderLetGoWhoseNumberAnotherPostedRecordsNothingAnnulled)
{
    filaTablas(QStringLiteral("SI091OP0002"), QStringLiteral("00000009"));
    m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [](const QString &) {
        return std::optional<AceptacionOrdenPago::NumeroElegido>{
            {QStringLiteral("0002"), QStringLiteral("00000009"), QStringLiteral("0000000000")}};
    };
    s.Imprimo = [this](OrdenAceptada &) {
        ejecuto(QStringLiteral("INSERT INTO CTAPROCOMP (PROVEEDOR,NROINTERNO,CODIGO,TOTALML) "
                               "VALUES ('0000010','000200000009','OP',5)"));
    };
    ClsOpcabeza leida;
    AceptacionOrdenPago::Aceptacion a(s);
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Retenido);
    a.Suelto(QStringLiteral("T"));
    EXPECT_FALSE(a.Retenida());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(filas(QStringLiteral("SELECT PROVEEDOR,TOTALML,FECANULACION FROM CTAPROCOMP WHERE "
                                   "NROINTERNO='000200000009'")),
              QStringList{QStringLiteral("0000010|5|")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPRO WHERE NROINTERNO='000200000009' "
                                   "OR CABEZA='000200000009'")),
              QStringList{QStringLiteral("0")});
}

// A rewrite of the pending row whose commit fails leaves the row as the database holds it:
// letting the order go then gives back what that row holds (here its numbers, still unprinted),
// not what the rolled-back rewrite said.
TEST_P(PosteoDeOrdenPago, AnOrderLetGoAfterARewriteFailedToCommitGivesBackWhatItsRowHolds)
{
    const QString contadores =
        QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE LIKE 'SI091%' ORDER BY CLAVE");
    filaTablas(QStringLiteral("SI091OP0002"), QStringLiteral("00000008"));
    filaTablas(QStringLiteral("SI091CG0002"), QStringLiteral("00000020"));
    filaTablas(QStringLiteral("SI091CI0002"), QStringLiteral("00000030"));
    filaTablas(QStringLiteral("SI091CB0002CF"), QStringLiteral("00000040"));
    m_o.cartas = {};
    m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
    ClsOpcabeza leida;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [](const QString &) {
        return std::optional<AceptacionOrdenPago::NumeroElegido>{
            {QStringLiteral("0002"), QStringLiteral("00000009"), QStringLiteral("0000000000")}};
    };
    int impresiones = 0;
    s.Imprimo = [&](OrdenAceptada &) { ++impresiones; };
    const QStringList antes = filas(contadores);
    // Every rewrite of a pending row is refused when its transaction commits.
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    if (sqlite) {
        ejecuto(QStringLiteral("CREATE TABLE RECHAZONADA (ID INTEGER PRIMARY KEY)"));
        ejecuto(QStringLiteral("CREATE TABLE RECHAZO (ID INTEGER REFERENCES RECHAZONADA(ID) "
                               "DEFERRABLE INITIALLY DEFERRED)"));
        ejecuto(QStringLiteral("CREATE TRIGGER RECHAZOALCONFIRMAR AFTER UPDATE ON FACPENDIENTES "
                               "BEGIN INSERT INTO RECHAZO VALUES (1); END"));
    } else {
        ejecuto(QStringLiteral("CREATE FUNCTION rechazo_al_confirmar() RETURNS trigger "
                               "LANGUAGE plpgsql AS $f$ BEGIN RAISE EXCEPTION 'rechazada'; END "
                               "$f$"));
        ejecuto(QStringLiteral("CREATE CONSTRAINT TRIGGER rechazo_al_confirmar AFTER UPDATE ON "
                               "FACPENDIENTES DEFERRABLE INITIALLY DEFERRED FOR EACH ROW "
                               "EXECUTE FUNCTION rechazo_al_confirmar()"));
    }
    AceptacionOrdenPago::Aceptacion a(s);
    const AceptacionOrdenPago::Fin fin =
        a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T"));
    const QStringList despues = filas(contadores);
    const QStringList pendientes = filas(QStringLiteral("SELECT NUMERO FROM FACPENDIENTES"));
    if (sqlite) {
        ejecuto(QStringLiteral("DROP TRIGGER RECHAZOALCONFIRMAR"));
        ejecuto(QStringLiteral("DROP TABLE RECHAZO"));
        ejecuto(QStringLiteral("DROP TABLE RECHAZONADA"));
    } else {
        ejecuto(QStringLiteral("DROP TRIGGER rechazo_al_confirmar ON FACPENDIENTES"));
        ejecuto(QStringLiteral("DROP FUNCTION rechazo_al_confirmar()"));
    }
    EXPECT_EQ(fin, AceptacionOrdenPago::Fin::Detenido);
    EXPECT_FALSE(a.Retenida());
    EXPECT_EQ(impresiones, 0) << "nothing prints under a state the row does not hold";
    EXPECT_EQ(pendientes, QStringList());
    EXPECT_EQ(despues, antes) << "the unprinted numbers go back, every one";
}

// A workstation killed while it holds an order numbered but not printed, after another window
// numbered an order and a certificate of its own: its numbers can no longer go back, and the
// next opening tells the user each one that stays unused rather than dropping them unseen.
TEST_P(PosteoDeOrdenPago, ADeadWorkstationsNumbersThatCannotGoBackAreToldAtTheNextOpening)
{
    filaTablas(QStringLiteral("SI091OP0002"), QStringLiteral("00000009"));
    filaTablas(QStringLiteral("SI091CG0002"), QStringLiteral("00000020"));
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    const SesionesDelServidor::Anotadas sesiones(GetParam());
    QProcess p;
    p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_orden_pago")),
            {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"), base->archivoSqlite(),
             QStringLiteral("retener"), QStringLiteral("0002"), QStringLiteral("N"),
             QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&p] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(p.readLine().trimmed(), QByteArray("RETENIDA 000200000010"))
        << p.readAllStandardError().toStdString();
    // Another window numbers an order and a certificate after those the dead one holds.
    auto elegido = NumeroElegidoComoElDialogo(QStringLiteral("OP"), QStringLiteral("0002"));
    ASSERT_TRUE(elegido);
    EXPECT_EQ(elegido->numero, QStringLiteral("00000011"));
    EXPECT_EQ(NumeracionSugerida::TomoNumero(
                  elegido->eleccion, [] { return false; }, [] { return true; }),
              NumeracionSugerida::Toma::Tomado);
    EXPECT_EQ(
        RutinasDorsel::ObtengoNumeroCertificado(QStringLiteral("G"), QStringLiteral("0002"), 1, {}),
        QStringLiteral("000200000022"));
    ASSERT_TRUE(sesiones.Mato(p));
    dialogos.olvido();
    AceptacionOrdenPago::Aceptacion::SueltoHuerfanas(QStringLiteral("T"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM FACPENDIENTES")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "Ya se numeraron otros comprobantes, así que no pueden devolverse a "
                            "su numeración: la Orden de Pago 0002-00000010 y el certificado "
                            "0002-00000021 quedan sin usar.")});
    EXPECT_EQ(filas(QStringLiteral("SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE LIKE 'SI091%' "
                                   "ORDER BY CLAVE")),
              (QStringList{QStringLiteral("SI091CG0002|00000022"),
                           QStringLiteral("SI091OP0002|00000011")}));
}

// A transitory order: born approved up to the last level its author may approve without gaps,
// its vouchers (or an occasional party's imputation) as its rows; modified, its rows are the
// new ones only, and every failed statement of the modification leaves the order as saved for
// the next Accept to save it.
TEST_P(PosteoDeOrdenPago, ATransitoryOrderIsSavedWithItsApprovalsAndRows)
{
    const QString cabeza = QStringLiteral(
        "SELECT NUMERO,CODMOV,RAZSOC,USRAUTORIZO1,USRAUTORIZO2,USRAUTORIZO,AUTORIZADA,"
        "JURISDICCION1,CODIGOIB1,RETENCION FROM OPCABEZA");
    const QString renglones = QStringLiteral("SELECT ITEM,NROCOMP,CODCOMP,MONEDA,IMPORTE,"
                                             "CUENTA,DH,IMPORTEML FROM OPITEMS ORDER BY ITEM");
    int pedidos = 0;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [&](const QString &codigo) {
        EXPECT_EQ(codigo, QStringLiteral("PT"));
        ++pedidos;
        return std::optional<AceptacionOrdenPago::NumeroElegido>(
            {QStringLiteral("0002"), QStringLiteral("00000003"), {}});
    };
    const auto nueva = [&](const QString &opciones) {
        EstadoOrdenPago e = estado();
        e.ModoProceso = QStringLiteral("N");
        e.Usuario = QStringLiteral("COMPRAS");
        e.OpcionesUsuario = opciones.leftJustified(100, u'N');
        return e;
    };
    struct Caso
    {
        const char *nombre;
        QString opciones;
        const char *aprobaciones;
    };
    for (const Caso &c : std::vector<Caso>{
             {"every level allowed", {}, "COMPRAS|COMPRAS|COMPRAS|S"},
             {"the third level barred", QString(14, u'N') + u'S', "COMPRAS|COMPRAS||N"},
             {"the first barred, the second allowed", QString(11, u'N') + u'S', "|||N"}}) {
        SCOPED_TRACE(c.nombre);
        EstadoOrdenPago e = nueva(c.opciones);
        OrdenAceptada o = orden();
        ClsOpcabeza leida;
        AceptacionOrdenPago::Aceptacion a(s);
        ASSERT_EQ(a.Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
        EXPECT_EQ(filas(cabeza),
                  QStringList{QStringLiteral("000200000003|OP|Diez S.A.|") +
                              QLatin1String(c.aprobaciones) + QStringLiteral("|CF|001|50")});
        ejecuto(QStringLiteral("DELETE FROM OPITEMS"));
        ejecuto(QStringLiteral("DELETE FROM OPCABEZA"));
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
    }
    EXPECT_EQ(pedidos, 3);

    // Saved, then modified with one voucher fewer: only the new rows stay. Every statement of
    // the modification refused in turn leaves the order as saved, and the next Accept, with what
    // was typed, saves the modification.
    const auto guardada = [&](EstadoOrdenPago &e, OrdenAceptada &o, ClsOpcabeza &leida) {
        e = nueva({});
        o = orden();
        ASSERT_EQ(AceptacionOrdenPago::Aceptacion(s).Acepto(o, e, leida, m_proveedor,
                                                            QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
        EXPECT_EQ(filas(renglones),
                  (QStringList{QStringLiteral("1000|000100000001|FC|L|1210|||0"),
                               QStringLiteral("1001|000100000002|FC|L|1000|||0")}));
        leida.setConexionActiva(*ConexionGestion);
        ASSERT_TRUE(leida.Leer(o.proveedor, o.Interno()));
        e.ModoProceso = QStringLiteral("M");
        e.Comprobantes.MuevoFila(1, 0);
        e.DatosComprobantes.MuevoFila(1, 0);
        o.concepto = QStringLiteral("Solo la segunda");
    };
    const auto modificada = [&] {
        EXPECT_EQ(filas(renglones), QStringList{QStringLiteral("1000|000100000002|FC|L|1000|||0")});
        EXPECT_EQ(filas(QStringLiteral("SELECT CONCEPTO,AUTORIZADA FROM OPCABEZA")),
                  QStringList{QStringLiteral("Solo la segunda|S")})
            << "the approvals stay as they were";
    };
    const auto borroOrden = [&] {
        ejecuto(QStringLiteral("DELETE FROM OPITEMS"));
        ejecuto(QStringLiteral("DELETE FROM OPCABEZA"));
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
    };
    {
        EstadoOrdenPago e;
        OrdenAceptada o;
        ClsOpcabeza leida;
        guardada(e, o, leida);
        ASSERT_EQ(AceptacionOrdenPago::Aceptacion(s).Acepto(o, e, leida, m_proveedor,
                                                            QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
        modificada();
        EXPECT_EQ(filas(QStringLiteral(
                      "SELECT OPERACION FROM AUDITA WHERE MENU='PT' ORDER BY SECUENCIA")),
                  (QStringList{QStringLiteral("N"), QStringLiteral("M")}));
    }
    borroOrden();
    QStringList deLaModificacion;
    {
        EstadoOrdenPago e;
        OrdenAceptada o;
        ClsOpcabeza leida;
        guardada(e, o, leida);
        Transaccion ensayo(*ConexionGestion);
        ConexionQueFalla registro(*ConexionGestion, 1 << 30);
        ASSERT_EQ(AceptacionOrdenPago::Aceptacion(s).Acepto(o, e, leida, m_proveedor,
                                                            QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
        deLaModificacion = registro.sentencias();
    }
    borroOrden();
    int modificacionesFallidas = 0;
    for (int enesima = 1; enesima <= deLaModificacion.size(); ++enesima) {
        // An audit row refused stops nothing (its rule is the audit routine's).
        if (deLaModificacion[enesima - 1].trimmed().startsWith(QLatin1String("SELECT"),
                                                               Qt::CaseInsensitive) ||
            deLaModificacion[enesima - 1].contains(QLatin1String("INTO AUDITA")))
            continue;
        SCOPED_TRACE(deLaModificacion[enesima - 1].toStdString());
        EstadoOrdenPago e;
        OrdenAceptada o;
        ClsOpcabeza leida;
        guardada(e, o, leida);
        AceptacionOrdenPago::Aceptacion a(s);
        {
            ConexionQueFalla falla(*ConexionGestion, enesima);
            EXPECT_EQ(a.Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
                      AceptacionOrdenPago::Fin::Retenido);
        }
        ++modificacionesFallidas;
        EXPECT_EQ(filas(QStringLiteral("SELECT CONCEPTO FROM OPCABEZA")),
                  QStringList{orden().concepto});
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM OPITEMS")),
                  QStringList{QStringLiteral("2")});
        ASSERT_EQ(a.Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
        modificada();
        borroOrden();
    }
    EXPECT_GE(modificacionesFallidas, 3) << "header, old rows, the new row";

    // Another workstation changed the order meanwhile: nothing is written and the user is asked
    // whether to read it again; kept, the order stays as typed for the next Accept.
    using AceptacionOrdenPago::Fin;
    for (const auto &[respuesta, fin] : {std::pair{Dialogos::Respuesta::No, Fin::Retenido},
                                         std::pair{Dialogos::Respuesta::Si, Fin::Releer}}) {
        SCOPED_TRACE(int(fin));
        EstadoOrdenPago e;
        OrdenAceptada o;
        ClsOpcabeza leida;
        guardada(e, o, leida);
        ejecuto(QStringLiteral("UPDATE OPCABEZA SET CONCEPTO='Otro puesto'"));
        dialogos.olvido();
        dialogos.respondo(respuesta);
        AceptacionOrdenPago::Aceptacion a(s);
        EXPECT_EQ(a.Acepto(o, e, leida, m_proveedor, QStringLiteral("T")), fin);
        EXPECT_EQ(a.Retenida(), fin == Fin::Retenido);
        EXPECT_EQ(filas(QStringLiteral("SELECT CONCEPTO FROM OPCABEZA")),
                  QStringList{QStringLiteral("Otro puesto")});
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM OPITEMS")),
                  QStringList{QStringLiteral("2")});
        ASSERT_FALSE(textos().isEmpty());
        EXPECT_TRUE(textos().constLast().startsWith(
            QStringLiteral("Otro puesto modificó la Orden de Pago Transitoria ")))
            << textos().constLast().toStdString();
        dialogos.olvido();
        borroOrden();
    }
    ejecuto(QStringLiteral("DELETE FROM OPITEMS"));
    ejecuto(QStringLiteral("DELETE FROM OPCABEZA"));

    // The occasional party: its rows are its imputation lines, in local currency, with the
    // name typed for the order.
    {
        EstadoOrdenPago e = nueva({});
        e.Proveedor = EstadoOrdenPago::kOcasional;
        OrdenAceptada o = orden();
        o.proveedor = EstadoOrdenPago::kOcasional;
        ClsOpcabeza leida;
        AceptacionOrdenPago::Servicios ocasional = s;
        ocasional.PidoDatosOcasional = [](DatosOcasional &d) {
            EXPECT_EQ(d.Codigo, EstadoOrdenPago::kOcasional);
            d.RazonSocial = QStringLiteral("Plomero de paso");
        };
        ASSERT_EQ(AceptacionOrdenPago::Aceptacion(ocasional).Acepto(o, e, leida, m_proveedor,
                                                                    QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
        EXPECT_EQ(filas(renglones), (QStringList{QStringLiteral("1000|||L|0|211001|D|2210"),
                                                 QStringLiteral("1001|||L|0|111001|H|2210")}));
        EXPECT_EQ(filas(QStringLiteral("SELECT RAZSOC FROM OPCABEZA")),
                  QStringList{QStringLiteral("Plomero de paso")});
    }
    EXPECT_TRUE(finales.isEmpty());
}

// A new transitory order's number rises only in the save that writes the order, which holds it:
// a statement refused anywhere in that save leaves neither the order's rows nor the raise, and
// the next Accept takes the same number without asking; another workstation's raise between the
// choice and the save is told and the dialog asked again; a number another order already holds
// is told, with nothing raised; a workstation killed inside the save leaves the counter at what
// the saved orders hold. Nothing is told while the save's transaction is open.
TEST_P(PosteoDeOrdenPago, ATransitoryOrdersNumberRisesOnlyInTheSaveThatWritesIt)
{
    const QString contador = QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI091PT0002'");
    const QString cabezas = QStringLiteral("SELECT NUMERO FROM OPCABEZA ORDER BY NUMERO");
    filaTablas(QStringLiteral("SI091PT0002"), QStringLiteral("00000002"));
    int pedidos = 0;
    std::function<void()> trasElegir;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [&](const QString &codigo) {
        EXPECT_EQ(codigo, QStringLiteral("PT"));
        ++pedidos;
        auto elegido = elegidoComoElDialogo(codigo);
        if (trasElegir)
            std::exchange(trasElegir, {})();
        return elegido;
    };
    const auto nueva = [] {
        EstadoOrdenPago e = estado();
        e.ModoProceso = QStringLiteral("N");
        return e;
    };
    const auto borroOrdenes = [&] {
        ejecuto(QStringLiteral("DELETE FROM OPITEMS"));
        ejecuto(QStringLiteral("DELETE FROM OPCABEZA"));
        ejecuto(QStringLiteral("DELETE FROM AUDITA"));
        ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000002' WHERE CLAVE='SI091PT0002'"));
    };
    QStringList sentencias;
    {
        Transaccion ensayo(*ConexionGestion);
        ConexionQueFalla registro(*ConexionGestion, 1 << 30);
        EstadoOrdenPago e = nueva();
        OrdenAceptada o = orden();
        ClsOpcabeza leida;
        ASSERT_EQ(AceptacionOrdenPago::Aceptacion(s).Acepto(o, e, leida, m_proveedor,
                                                            QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
        sentencias = registro.sentencias();
    }
    ASSERT_EQ(filas(contador), QStringList{QStringLiteral("00000002")});
    ASSERT_FALSE(sentencias.filter(QStringLiteral("UPDATE TABLAS")).isEmpty())
        << "the raise is one of the save's statements";
    int fallidas = 0;
    for (int enesima = 1; enesima <= sentencias.size(); ++enesima) {
        // An audit row refused stops nothing (its rule is the audit routine's).
        if (sentencias[enesima - 1].trimmed().startsWith(QLatin1String("SELECT"),
                                                         Qt::CaseInsensitive) ||
            sentencias[enesima - 1].contains(QLatin1String("INTO AUDITA")))
            continue;
        SCOPED_TRACE(sentencias[enesima - 1].toStdString());
        EstadoOrdenPago e = nueva();
        OrdenAceptada o = orden();
        ClsOpcabeza leida;
        AceptacionOrdenPago::Aceptacion a(s);
        pedidos = 0;
        {
            DialogosEnTransaccion alRechazar(dialogos);
            dialogos.olvido();
            ConexionQueFalla falla(*ConexionGestion, enesima);
            EXPECT_EQ(a.Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
                      AceptacionOrdenPago::Fin::Retenido);
            // The refused statement is told as ever, once the save has let go of the counter.
            ASSERT_EQ(dialogos.titulos().size(), 3) << textos().join(u'\n').toStdString();
            EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(
                QStringLiteral("La prueba rechaza la sentencia %1").arg(enesima)));
            EXPECT_EQ(dialogos.titulos().mid(1),
                      (QStringList{QStringLiteral("Enviar el error por Mail"),
                                   QStringLiteral("Enviar mail")}));
            EXPECT_EQ(alRechazar.enTransaccion, (QList<bool>{false, false, false}));
        }
        ++fallidas;
        EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000002")});
        EXPECT_TRUE(filas(cabezas).isEmpty());
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM OPITEMS")),
                  QStringList{QStringLiteral("0")});
        ASSERT_EQ(a.Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
        EXPECT_EQ(pedidos, 1) << "the next Accept takes the number chosen";
        EXPECT_EQ(filas(cabezas), QStringList{QStringLiteral("000200000003")});
        EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000003")});
        borroOrdenes();
    }
    EXPECT_GE(fallidas, 4) << "raise, header, two rows";

    // Another workstation takes the next number after this one's dialog chose it.
    DialogosEnTransaccion vigia(dialogos);
    OtroPuesto otro(*base);
    ASSERT_TRUE(otro.abierta()) << otro.error().toStdString();
    dialogos.olvido();
    pedidos = 0;
    trasElegir = [&otro] {
        otro.actuo([] {
            QString clave = QStringLiteral("SI091PT0002");
            int casilla = 1;
            EXPECT_EQ(RutinasDorsel::ObtengoProximoNumero(clave, casilla, 0),
                      QStringLiteral("00000003"));
        });
    };
    {
        EstadoOrdenPago e = nueva();
        OrdenAceptada o = orden();
        ClsOpcabeza leida;
        EXPECT_EQ(AceptacionOrdenPago::Aceptacion(s).Acepto(o, e, leida, m_proveedor,
                                                            QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
    }
    EXPECT_EQ(pedidos, 2) << "asked again";
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Los datos han sido cambiados por otra "
                                                   "terminal. Oprima ACEPTAR para volver a "
                                                   "intentar.")});
    EXPECT_EQ(filas(cabezas), QStringList{QStringLiteral("000200000004")});
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000004")});

    // The number proposed is already an order's: told, nothing raised, nothing written.
    ejecuto(QStringLiteral("INSERT INTO OPCABEZA (PROVEEDOR,NUMERO) VALUES "
                           "('0000010','000200000005')"));
    dialogos.olvido();
    {
        EstadoOrdenPago e = nueva();
        OrdenAceptada o = orden();
        ClsOpcabeza leida;
        AceptacionOrdenPago::Aceptacion a(s);
        EXPECT_EQ(a.Acepto(o, e, leida, m_proveedor, QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Detenido);
        EXPECT_FALSE(a.Retenida());
    }
    ASSERT_EQ(textos().size(), 1);
    EXPECT_TRUE(textos()[0].contains(QStringLiteral("Existente"))) << textos()[0].toStdString();
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000004")});
    EXPECT_EQ(filas(cabezas),
              (QStringList{QStringLiteral("000200000004"), QStringLiteral("000200000005")}));
    EXPECT_EQ(vigia.enTransaccion, (QList<bool>{false, false})) << "told inside a transaction";

    // A workstation killed as it writes the header of the order numbered 6.
    ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='00000005' WHERE CLAVE='SI091PT0002'"));
    QProcess p;
    p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_orden_pago")),
            {GetParam() == MotorDePrueba::Sqlite ? QStringLiteral("sqlite")
                                                 : QStringLiteral("postgres"),
             base->archivoSqlite(), QStringLiteral("transitoria"), QStringLiteral("0002"),
             QStringLiteral("-"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&p] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(p.readLine().trimmed(), QByteArray("RETENIDA 000200000006"))
        << p.readAllStandardError().toStdString();
    p.kill();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000005")});
    EXPECT_EQ(filas(cabezas).size(), 2);
    {
        EstadoOrdenPago e = nueva();
        OrdenAceptada o = orden();
        ClsOpcabeza leida;
        EXPECT_EQ(AceptacionOrdenPago::Aceptacion(s).Acepto(o, e, leida, m_proveedor,
                                                            QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Registrado);
    }
    EXPECT_EQ(filas(cabezas).constLast(), QStringLiteral("000200000006"))
        << "the killed order's number is the next one's";
    EXPECT_EQ(filas(contador), QStringList{QStringLiteral("00000006")});
}

// The number chosen for a new transitory order, kept after its save failed, is that order's
// only: a definitive order accepted next (once a modification has been saved in between) asks
// the dialog for its own code and rises on its own counter, the transitory counter untouched.
TEST_P(PosteoDeOrdenPago, ANumberKeptForATransitoryOrderIsNeverTakenForADefinitiveOne)
{
    const QString contadores = QStringLiteral(
        "SELECT CLAVE,FUNCION FROM TABLAS WHERE CLAVE IN ('SI091PT0002','SI091OP0002') "
        "ORDER BY CLAVE");
    filaTablas(QStringLiteral("SI091PT0002"), QStringLiteral("00000002"));
    filaTablas(QStringLiteral("SI091OP0002"), QStringLiteral("00000008"));
    m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
    QStringList pedidos;
    AceptacionOrdenPago::Servicios s;
    s.PidoNumero = [&pedidos](const QString &codigo) {
        pedidos << codigo;
        return elegidoComoElDialogo(codigo);
    };
    s.Imprimo = [](OrdenAceptada &) {};
    const auto transitoria = [] {
        EstadoOrdenPago e = estado();
        e.ModoProceso = QStringLiteral("N");
        return e;
    };
    // A transitory order saved as 3, read back to be modified.
    EstadoOrdenPago guardada = transitoria();
    OrdenAceptada deLaGuardada = orden();
    ClsOpcabeza leida;
    ASSERT_EQ(AceptacionOrdenPago::Aceptacion(s).Acepto(deLaGuardada, guardada, leida, m_proveedor,
                                                        QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado);
    leida.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(leida.Leer(deLaGuardada.proveedor, deLaGuardada.Interno()));
    guardada.ModoProceso = QStringLiteral("M");
    deLaGuardada.concepto = QStringLiteral("Modificada");

    AceptacionOrdenPago::Aceptacion a(s);
    {
        // A new transitory order whose header is refused keeps the number 4 chosen for it.
        EstadoOrdenPago e = transitoria();
        OrdenAceptada o = orden();
        ClsOpcabeza ninguna;
        ConexionGestion->setInterceptor([](const QString &sql) -> std::optional<QSqlError> {
            if (sql.startsWith(QLatin1String("INSERT INTO OPCABEZA")))
                return QSqlError(QStringLiteral("rechazada"), {}, QSqlError::StatementError);
            return std::nullopt;
        });
        EXPECT_EQ(a.Acepto(o, e, ninguna, m_proveedor, QStringLiteral("T")),
                  AceptacionOrdenPago::Fin::Retenido);
        ConexionGestion->setInterceptor({});
    }
    ASSERT_EQ(a.Acepto(deLaGuardada, guardada, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado);
    pedidos.clear();
    ClsOpcabeza ninguna;
    ASSERT_EQ(a.Acepto(m_o, m_e, ninguna, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    EXPECT_EQ(pedidos, QStringList{QStringLiteral("OP")});
    EXPECT_EQ(filas(QStringLiteral("SELECT NROINTERNO FROM CTAPROCOMP WHERE CODIGO='OP'")),
              QStringList{QStringLiteral("000200000009")});
    EXPECT_EQ(filas(contadores), (QStringList{QStringLiteral("SI091OP0002|00000009"),
                                              QStringLiteral("SI091PT0002|00000003")}));
}

// Two workstations post orders for one supplier at once, some 300 each, paying the same
// invoices 1.00 at a time until none has a balance, and both starting with the one portfolio
// value. Each order is loaded with its invoice's balance just before, and one whose invoice the
// other workstation paid after that is not posted (the invoice is loaded again): no order,
// register or certificate number twice, every head equal to its rows, no invoice paid beyond
// its balance, and the value delivered once.
TEST_P(PosteoDeOrdenPago, TwoWorkstationsPayingTheSameInvoicesNeverPayOneTwice)
{
    constexpr int kIntentosPorPuesto = 1000;
    ejecuto(QStringLiteral("DELETE FROM CTAPRO"));
    ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP"));
    for (int i = 1; i <= 10; ++i)
        factura(QStringLiteral("0001%1").arg(i, 8, 10, QLatin1Char(u'0')), 60);
    factura("000100000011", 1000);
    // What the first postings would otherwise create, each workstation on its own.
    for (const char *cuenta : {"111001", "215011", "211001", "111005"})
        ejecuto(QStringLiteral("INSERT INTO PLANCTAS (NROCUENTA,TIPOCUENTA,NOMCUENTA,CODMONEDA,"
                               "IMPUTABLE,GENCCOSTO,GENANEGOC,CTAEFE) VALUES "
                               "('%1','Y','Cuenta','L','S','N','N','N')")
                    .arg(QLatin1String(cuenta)));
    for (const char *clave : {"SI091OP0002", "SI091RG0002", "SI091CG0002"})
        filaTablas(QLatin1String(clave), QString());
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    std::array<QProcess, 2> puestos;
    for (QProcess &p : puestos)
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_orden_pago")),
                {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                 base->archivoSqlite(), QStringLiteral("pagar"), QStringLiteral("0002"),
                 QStringLiteral("-"), QString::number(kIntentosPorPuesto)});
    QStringList ordenes, cartas;
    int valores = 0;
    for (QProcess &p : puestos) {
        ASSERT_TRUE(p.waitForFinished(300000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        for (const QString &l :
             QString::fromLatin1(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
            const QStringList partes = l.split(u' ');
            if (partes[0] == u"VALOR") {
                ++valores;
            } else {
                ordenes << partes.value(1);
                if (!partes.value(2).isEmpty())
                    cartas << partes.value(2);
            }
        }
    }
    EXPECT_EQ(valores, 1) << "the value goes with one order only";
    EXPECT_EQ(ordenes.size(), 601) << "600 payments of the invoices, and the value's order";
    EXPECT_EQ(QSet<QString>(ordenes.begin(), ordenes.end()).size(), ordenes.size());
    EXPECT_EQ(QSet<QString>(cartas.begin(), cartas.end()).size(), cartas.size());
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*),COUNT(DISTINCT NROINTERNO) FROM CTAPROCOMP "
                                   "WHERE CODIGO='OP'")),
              QStringList{QStringLiteral("%1|%1").arg(ordenes.size())});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*),COUNT(DISTINCT NRORETEN),COUNT(DISTINCT "
                                   "CARTA) FROM RETENCIO")),
              QStringList{QStringLiteral("600|600|600")});
    // Every head's balance is what its rows leave, and no invoice went below zero.
    EXPECT_EQ(filas(QStringLiteral(
                  "SELECT H.CABEZA,H.SALDOML,H.TOTALML-(SELECT SUM(A.TOTALML) FROM CTAPRO A "
                  "WHERE A.PROVEEDOR=H.PROVEEDOR AND A.CABEZA=H.CABEZA AND "
                  "A.CODCABEZA=H.CODCABEZA AND A.APLICADO<>'000000000000') FROM CTAPRO H WHERE "
                  "H.APLICADO='000000000000' ORDER BY H.CABEZA")),
              (QStringList{QStringLiteral("000100000001|0|0"), QStringLiteral("000100000002|0|0"),
                           QStringLiteral("000100000003|0|0"), QStringLiteral("000100000004|0|0"),
                           QStringLiteral("000100000005|0|0"), QStringLiteral("000100000006|0|0"),
                           QStringLiteral("000100000007|0|0"), QStringLiteral("000100000008|0|0"),
                           QStringLiteral("000100000009|0|0"), QStringLiteral("000100000010|0|0"),
                           QStringLiteral("000100000011|500|500")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT CDE,NUMEROSAL FROM VALOR")).size(), 1);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE CODCOMP='CT'")),
              QStringList{QStringLiteral("1")});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM VALOR WHERE CDE='E'")),
              QStringList{QStringLiteral("1")});
}

// A workstation accepting payment orders killed at random and started again until it has
// posted them all: after every kill the database is sound, every order number the counter gave
// is there once, posted, recorded as annulled (printed, then let go by the next opening) or
// held by the one pending row, every number that reached paper is posted or annulled, each
// certificate and register number is the posted orders' or the held one's, and every balance is
// what its ledger rows leave. The suite runs a few rounds; more are run by hand with
// TMOX_MUERTES.
TEST_P(PosteoDeOrdenPago, AWorkstationKilledAtRandomLeavesEveryOrderNumberPostedOrAnnulled)
{
    const int vueltasMatadas = qEnvironmentVariableIsSet("TMOX_MUERTES")
                                   ? qEnvironmentVariableIntValue("TMOX_MUERTES")
                                   : 12;
    // Enough orders that a round is seldom done before it is killed.
    const int ordenes = 60 * vueltasMatadas + 10;
    preparoCampania();
    const QString impresas = impresasDeCampania();
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    int muertes = 0, anuladasVistas = 0, posteadas = 0;
    for (int vuelta = 0; vuelta <= vueltasMatadas && posteadas < ordenes; ++vuelta) {
        const bool ultima = vuelta == vueltasMatadas;
        QProcess p;
        p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_orden_pago")),
                argumentosDeCampania(sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                                     ordenes));
        ASSERT_TRUE(p.waitForStarted());
        if (!p.waitForFinished(ultima ? 900000 : QRandomGenerator::global()->bounded(20, 400))) {
            p.kill();
            ++muertes;
            ASSERT_TRUE(p.waitForFinished(60000));
        } else {
            ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        }
        SCOPED_TRACE(vuelta);
        ASSERT_TRUE(BaseIntegra(GetParam()));
        posteadas = campaniaEntera(p.exitStatus() == QProcess::NormalExit ? 0 : 1, &anuladasVistas);
    }
    EXPECT_EQ(posteadas, ordenes);
    EXPECT_GT(muertes, 0);
    // For a run by hand (--gtest_output=xml): the kills, and how many fell between an order's
    // print and its posting.
    RecordProperty("muertes", muertes);
    RecordProperty("anuladas", anuladasVistas);
}

// Two workstations post their first orders at the same moment, each paying an invoice of its
// own, and neither finds the funds accounts the orders name nor the code's row of currencies:
// each account and the row are written once, by whichever comes first, and both orders stand.
TEST_P(PosteoDeOrdenPago, TwoWorkstationsCreatingTheSameFundsAccountsBothPost)
{
    constexpr int kVueltas = 5;
    ejecuto(QStringLiteral("DELETE FROM CTAPRO"));
    ejecuto(QStringLiteral("DELETE FROM CTAPROCOMP"));
    const std::array<QString, 2> facturas{QStringLiteral("000100000001"),
                                          QStringLiteral("000100000002")};
    for (const QString &f : facturas)
        factura(f, 60);
    for (const char *clave : {"SI091OP0002", "SI091RG0002", "SI091CG0002"})
        filaTablas(QLatin1String(clave), QString());
    const QString altas = QStringLiteral(
        "SELECT NROCUENTA FROM PLANCTAS WHERE NOMCUENTA='ALTA POR ORDEN DE PAGO' ORDER BY "
        "NROCUENTA");
    const bool sqlite = GetParam() == MotorDePrueba::Sqlite;
    for (int vuelta = 1; vuelta <= kVueltas; ++vuelta) {
        SCOPED_TRACE(vuelta);
        // The accounts and the code's row of currencies, which the first order writes.
        ejecuto(QStringLiteral("DELETE FROM PLANCTAS"));
        ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI581POPMM'"));
        std::array<QProcess, 2> puestos;
        for (std::size_t i = 0; i < puestos.size(); ++i)
            puestos[i].start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_orden_pago")),
                             {sqlite ? QStringLiteral("sqlite") : QStringLiteral("postgres"),
                              base->archivoSqlite(), QStringLiteral("alta"), QStringLiteral("0002"),
                              facturas[i], QStringLiteral("1")});
        // Both connected before either posts.
        for (QProcess &p : puestos) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&p] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 60000));
            ASSERT_EQ(p.readLine().trimmed(), QByteArray("LISTO"))
                << p.readAllStandardError().toStdString();
        }
        {
            // On PostgreSQL both postings wait on the heads they pay, held here, and go on
            // together; SQLite runs one transaction at a time.
            Transaccion retengo(*ConexionGestion);
            if (!sqlite) {
                ASSERT_EQ(filas(QStringLiteral("SELECT CABEZA FROM CTAPRO WHERE "
                                               "APLICADO='000000000000' ORDER BY CABEZA "
                                               "FOR UPDATE"))
                              .size(),
                          2);
            }
            for (QProcess &p : puestos) {
                p.write("\n");
                p.closeWriteChannel();
            }
            if (!sqlite) {
                ASSERT_TRUE(QTest::qWaitFor(
                    [] {
                        return filas(QStringLiteral(
                                   "SELECT COUNT(*) FROM pg_stat_activity WHERE "
                                   "datname=current_database() AND wait_event_type='Lock'")) ==
                               QStringList{QStringLiteral("2")};
                    },
                    60000));
            }
        }
        for (QProcess &p : puestos) {
            ASSERT_TRUE(p.waitForFinished(120000));
            EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
            EXPECT_TRUE(p.readAllStandardOutput().startsWith("OP "));
        }
        EXPECT_FALSE(filas(altas).isEmpty()) << "the orders created the accounts they name";
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM TABLAS WHERE CLAVE='SI581POPMM'")),
                  QStringList{QStringLiteral("1")});
    }
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP WHERE CODIGO='OP'")),
              QStringList{QString::number(2 * kVueltas)});
}

// Two workstations write a code's row of currencies at once, on the engine whose transactions
// run side by side: the one that found no row and then meets the other's insert takes that row
// for its own write instead of failing its posting.
class MonedasDeDosPuestos : public PosteoDeOrdenPago
{
};

TEST_P(MonedasDeDosPuestos, TheSecondWriterOfTheCodesCurrenciesUpdatesTheFirstsRow)
{
    QProcess p;
    p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_orden_pago")),
            {QStringLiteral("postgres"), base->archivoSqlite(), QStringLiteral("monedas"),
             QStringLiteral("0002"), QStringLiteral("DE"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor(
        [&p] { return p.canReadLine() || p.state() == QProcess::NotRunning; }, 60000));
    ASSERT_EQ(p.readLine().trimmed(), QByteArray("LISTO"))
        << p.readAllStandardError().toStdString();
    {
        Transaccion primero(*ConexionGestion);
        ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI581POPMM','LE')"));
        p.write("\n");
        p.closeWriteChannel();
        // The other workstation found no row and now waits on this one's insert.
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                return filas(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE "
                                            "datname=current_database() AND "
                                            "wait_event_type='Lock'")) ==
                       QStringList{QStringLiteral("1")};
            },
            60000));
        ASSERT_TRUE(primero.commit());
    }
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE='SI581POPMM'")),
              QStringList{QStringLiteral("DE")});
}

INSTANTIATE_TEST_SUITE_P(, MonedasDeDosPuestos, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

// A posting the server gives up for another workstation's (a deadlock; SQLite's transactions
// take the whole database at their begin, so only the server has them) is made again from the
// beginning, from the order as Accept handed it: given up once, it writes what an order posted
// at the first attempt writes; given up at every attempt, nothing stays, the program goes on
// and the next Accept posts it.
class InterbloqueoOrdenPago : public PosteoDeOrdenPago
{
protected:
    // The first fund line refused as a deadlock `rechazos` times; how many attempts began.
    bool posteoCediendo(int rechazos, int &intentos)
    {
        CedeAlInterbloqueo cede(*ConexionGestion, QStringLiteral("INSERT INTO CTAPROCOMP"),
                                QStringLiteral("INSERT INTO MOVFDOSI"), rechazos);
        const bool posteada = posteo();
        intentos = cede.Intentos();
        return posteada;
    }
};

TEST_P(InterbloqueoOrdenPago, AnOrderGivenUpForADeadlockIsPostedAgainAsAtItsFirstAttempt)
{
    const QStringList antes = tablas();
    const OrdenAceptada orden = m_o;
    const EstadoOrdenPago estado = m_e;
    ASSERT_TRUE(posteo()) << textos().join(u'|').toStdString();
    const QStringList posteada = tablas();
    deshago();
    ASSERT_EQ(tablas(), antes);

    m_o = orden;
    m_e = estado;
    int intentos = 0;
    EXPECT_TRUE(posteoCediendo(1, intentos)) << textos().join(u'|').toStdString();
    EXPECT_EQ(intentos, 2);
    EXPECT_EQ(tablas(), posteada);
    deshago();

    m_o = orden;
    m_e = estado;
    EXPECT_FALSE(posteoCediendo(3, intentos));
    EXPECT_EQ(intentos, 3);
    EXPECT_TRUE(finales.isEmpty()) << "the program goes on";
    EXPECT_EQ(tablas(), antes);
    EXPECT_TRUE(posteo()) << "the next Accept";
    EXPECT_EQ(tablas(), posteada);
}

INSTANTIATE_TEST_SUITE_P(, InterbloqueoOrdenPago, testing::Values(MotorDePrueba::Postgres),
                         NombreDeMotor);

// The imputation proposed from the movement code's entry model: the vouchers paid, each
// withholding (a "CF" jurisdiction on its own slot and the capital's, another on the others')
// and the net paid, built once so that what the user edits stays; an order with nothing paid
// proposes nothing and tries again on the next visit.
TEST_P(PosteoDeOrdenPago, TheImputationIsProposedOnceFromTheCodesEntryModel)
{
    const std::pair<const char *, const char *> lineasModelo[] = {
        {"211001", "DD"}, {"215011", "HI"}, {"215012", "HH"}, {"215014", "HJ"},
        {"215024", "HO"}, {"215026", "HQ"}, {"111001", "Hb"}};
    int secuencia = 0;
    for (const auto &[cuenta, ladoIndice] : lineasModelo) {
        const QByteArray li(ladoIndice);
        filaTablas(QStringLiteral("SI56107%1").arg(++secuencia, 2, 10, QLatin1Char(u'0')),
                   filaPosteoOP({{1, cuenta},
                                 {16, li.left(1).constData()},
                                 {17, li.mid(1).constData()},
                                 {21, "100"}}));
    }
    m_e.ModeloAsiento = QStringLiteral("07");
    m_e.SignoComprobante.clear();
    m_e.AsientoGenerado = false;
    m_e.NetoAPagarML = m_e.NetoAPagarME = 2108.60;
    const auto lineas = [this] {
        QStringList v;
        for (int i = 0; i < m_e.Imputaciones.Filas() && !m_e.Imputaciones.Vacia(i); ++i)
            v << m_e.Imputaciones(i, 0).trimmed() + u'|' + m_e.Imputaciones(i, 4) + u'|' +
                     QString::number(RutinasGenerales::ConviertoNumero(m_e.Imputaciones(i, 5)));
        return v;
    };
    ImputacionOrdenPago::AsientoSugiere(m_e, 1);
    EXPECT_TRUE(m_e.AsientoGenerado);
    EXPECT_EQ(lineas(),
              (QStringList{QStringLiteral("211001|D|2210"), QStringLiteral("215011|H|50"),
                           QStringLiteral("215012|H|21.4"), QStringLiteral("215014|H|30"),
                           QStringLiteral("215026|H|30"), QStringLiteral("111001|H|2108.6")}))
        << "the capital's jurisdiction on J and its own Q, nothing on O";

    // Edited by hand, a second visit keeps it.
    m_e.Imputaciones(0, 5) = importeOP(2000);
    ImputacionOrdenPago::AsientoSugiere(m_e, 1);
    EXPECT_EQ(lineas().first(), QStringLiteral("211001|D|2000"));

    // A jurisdiction other than the capital's goes to the others' slot.
    m_e.AsientoGenerado = false;
    m_e.Jurisdicciones[0] = QStringLiteral("BA");
    ImputacionOrdenPago::AsientoSugiere(m_e, 1);
    EXPECT_TRUE(lineas().contains(QStringLiteral("215024|H|30")));
    EXPECT_FALSE(lineas().contains(QStringLiteral("215014|H|30")));

    // Nothing paid: no proposal, and the next visit tries again.
    m_e.AsientoGenerado = false;
    m_e.TotalComprobantesML = 0;
    ImputacionOrdenPago::AsientoSugiere(m_e, 1);
    EXPECT_FALSE(m_e.AsientoGenerado);
    EXPECT_TRUE(m_e.Imputaciones.Vacia(0));

    // The header's account: the code's first funds account, or the supplier's own.
    const ImputacionOrdenPago::CuentaSugerida propia =
        ImputacionOrdenPago::SugiereImputacion(m_e, QStringLiteral("OP"));
    EXPECT_TRUE(propia.cambia);
    EXPECT_TRUE(propia.definidas);
    m_e.ImputacionML = QStringLiteral("211099");
    EXPECT_EQ(propia.cuenta, QString()) << "the fixture's code leaves slot 1 blank";
    EXPECT_EQ(ImputacionOrdenPago::SugiereImputacion(m_e, QStringLiteral("OP")).cuenta,
              QStringLiteral("211099"));
    m_e.TipoImputacion = QStringLiteral("P");
    EXPECT_FALSE(ImputacionOrdenPago::SugiereImputacion(m_e, QStringLiteral("OP")).cambia);
}

// The amount the means assign, each converted term rounded, summed exactly; the balance after it.
TEST_P(PosteoDeOrdenPago, TheMeansAssignTheirAmountsAndLeaveTheBalance)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(OrdenAceptada &)> caja;
        double asignado;
    };
    const std::vector<Caso> casos{
        {"the fixture's rows and cash", [](OrdenAceptada &) {}, 2108.60},
        {"foreign cash at the rate",
         [](OrdenAceptada &c) {
             c.difML = 0;
             c.cotizacion = 3;
             c.difME = 202.87; // 608.61
         },
         2108.61},
        {"bonds at their price and the rate",
         [](OrdenAceptada &c) {
             c.difML = 0;
             c.cotizacion = 2;
             c.bonoNac = 100;
             c.cotizacionMoneda1 = 1.5; // 300
             c.bonoProv = 10;
             c.cotizacionMoneda2 = 15.43; // 308.60
         },
         2108.60},
        {"a transfer at face value",
         [](OrdenAceptada &c) {
             c.difML = 0;
             c.cotizacion = 2;
             c.transfML = 608.60;
         },
         2108.60},
        {"a transfer in foreign currency at the rate",
         [](OrdenAceptada &c) {
             c.difML = 0;
             c.cotizacion = 2;
             c.transfML = 304.30;
             c.monedaDeposito = true;
         },
         2108.60},
        {"tenths that a double does not hold exactly",
         [](OrdenAceptada &c) {
             c.difML = 0.1;
             c.transfML = 608.5;
         },
         2108.60},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        OrdenAceptada o = orden();
        EstadoOrdenPago e = estado();
        e.ImporteAPagar = 2108.60;
        c.caja(o);
        MediosOrdenPago::LabelAsignado(e, o);
        EXPECT_DOUBLE_EQ(e.ImporteAsignado, c.asignado);
        EXPECT_EQ(e.SaldoOrden, RutinasGenerales::RedondeoImportes(2108.60 - c.asignado));
    }
}

// A cash-tab amount double-clicked takes what pays the balance it leaves: in its own currency or
// units, and nothing where no rate or no unit price converts it; a foreign deposit without a
// rate takes the balance as it is.
TEST(SaldoEnEfectivo, EachCashTabAmountTakesTheBalanceInItsOwnUnits)
{
    struct Caso
    {
        const char *campo;
        double cotizacion, precio1, precio2;
        bool extranjera;
        double esperado;
    };
    const Caso casos[] = {
        {"TXTDifML", 3, 0, 0, false, 608.60},
        {"TXTDifME", 3, 0, 0, false, 202.87},
        {"TXTDifME", 0, 0, 0, false, 0},
        {"TXTBonoNac", 2, 1.5, 0, false, 202.87},
        {"TXTBonoNac", 0, 1.5, 0, false, 0},
        {"TXTBonoProv", 2, 1.5, 0, false, 0},
        {"TXTBonoProv", 2, 0, 15.43, false, 19.72},
        {"TXTTransfML", 2, 0, 0, false, 608.60},
        {"TXTTransfML", 2, 0, 0, true, 304.30},
        {"TXTTransfML", 0, 0, 0, true, 608.60},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.campo) + " at " + std::to_string(c.cotizacion));
        OrdenAceptada o;
        o.cotizacion = c.cotizacion;
        o.cotizacionMoneda1 = c.precio1;
        o.cotizacionMoneda2 = c.precio2;
        o.monedaDeposito = c.extranjera;
        EXPECT_DOUBLE_EQ(MediosOrdenPago::SaldoEnCampo(QLatin1String(c.campo), 608.60, o),
                         c.esperado);
    }
}

// Values taken from the portfolio: each into the next free row as the portfolio holds it; one
// already loaded told and left out, one no longer there left out silently. An automatic
// conversion's own cheque takes its number from its code's counter, or is not made without one.
TEST_P(PosteoDeOrdenPago, PortfolioValuesAndTheAutomaticChequeFillTheMeansRows)
{
    filaTablas(QStringLiteral("SI351002"), filaPosteoOP({{1, "Banco Dos"}}));
    m_e.MediosPago.Redimensiono(EstadoOrdenPago::kFilas, EstadoOrdenPago::kColumnasMedios);
    MediosOrdenPago::TomoDeCartera(m_e, QStringLiteral("CT000100000077CT000100000099"),
                                   QStringLiteral("T"));
    EXPECT_TRUE(textos().isEmpty()) << "a value no longer there goes silently";
    const ArregloLineas &m = m_e.MediosPago;
    QStringList fila;
    for (int c = 0; c < EstadoOrdenPago::kColumnasMedios; ++c)
        fila << m(0, c);
    EXPECT_EQ(fila.join(u'|'), QStringLiteral("CT|00000077|00000077||002|Banco Dos||L|500,00|"
                                              "500,00|C|C|SI34|0001|01/12/2026||||"));
    EXPECT_TRUE(m.Vacia(1));
    MediosOrdenPago::TomoDeCartera(m_e, QStringLiteral("CT000100000077"), QStringLiteral("T"));
    EXPECT_EQ(textos(), QStringList{QStringLiteral(
                            "El medio de pago CT 0001-00000077 ya se encuentra cargado.")});
    EXPECT_TRUE(m.Vacia(1));

    m_e.ValorAutomatico = QStringLiteral("CH");
    m_e.BancoAutomatico = QStringLiteral("002");
    m_e.OrdenCheque = QStringLiteral("Diez S.A.");
    m_e.SaldoOrden = 100;
    filaTablas(QStringLiteral("SI341CH"), filaPosteoOP({{1, "Cheque Propio"}, {46, "CH"}}));
    ASSERT_TRUE(MediosOrdenPago::AltaChequeAutomatico(m_e, m_o, QStringLiteral("15/12/2026")));
    EXPECT_EQ(m(0, 0), QStringLiteral("CT")) << "a code without a counter makes no cheque";
    filaTablas(QStringLiteral("SI091CH0002"), QStringLiteral("00000000") + u"00000041");
    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE='SI341CH'"));
    filaTablas(QStringLiteral("SI341CH"),
               filaPosteoOP({{1, "Cheque Propio"}, {46, "CH"}, {49, "2"}}));
    ASSERT_TRUE(MediosOrdenPago::AltaChequeAutomatico(m_e, m_o, QStringLiteral("15/12/2026")));
    fila.clear();
    for (int c = 0; c < 16; ++c)
        fila << m(0, c);
    EXPECT_EQ(fila.join(u'|'),
              QStringLiteral("CH|00000042|00000042|15/12/2026|002|Banco Dos|01|L|100,00|100,00|C|"
                             "P|SI34|0002|15/12/2026|Diez S.A."));
}

TMOX_MOTORES_DE_PRUEBA(PosteoDeOrdenPago);

// The database dies under a workstation accepting definitive orders, again and again, as a power
// cut leaves it: the server stopped in immediate mode, or the writes cut before the disk has them.
// Told that the connection was lost, the workstation ends; after each death the database is sound
// and every number an order posted, one annulled or the one row pending, which the next start
// lets go as annulled when it had printed; at the end the orders asked for are all posted.
class OrdenesConServidorQueCae : public ServidorQueCae, public PosteoDeOrdenPago
{
};

TEST_P(OrdenesConServidorQueCae, LaBaseQueCaeEnMedioDeUnaOrdenNoDejaNadaAMediasNiNumeros)
{
    constexpr int kOrdenes = 300;
    preparoCampania();
    const QString programa = RutasDePrueba::ProgramaVecino(QStringLiteral("puesto_orden_pago"));
    const QStringList argumentos = argumentosDeCampania(Motor(), kOrdenes);
    int anuladas = 0;
    // A few syncs wait for each order's commits.
    ASSERT_NO_FATAL_FAILURE(CaigoVariasVeces(
        programa, argumentos, [&] { return kOrdenes - campaniaEntera(1, &anuladas); }, 2));
    EXPECT_EQ(campaniaEntera(0, &anuladas), kOrdenes);
    RecordProperty("anuladas", anuladas);
}

TMOX_MOTORES_DE_PRUEBA(OrdenesConServidorQueCae);

// The same company with the user's mail server: a local SMTP server that keeps what it gets.
class AvisoDeOrdenPago : public PosteoDeOrdenPago
{
protected:
    void SetUp() override
    {
        PosteoDeOrdenPago::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_servidor.listo());
        ArchivoUsuarios::Usuario u;
        u.Nombre = QStringLiteral("COMPRAS");
        u.Email = QStringLiteral("compras@firma.com.ar");
        PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
        filaTablas(QStringLiteral("SI1710000000"),
                   QStringLiteral("127.0.0.1:") + QString::number(m_servidor.puerto()));
        filaTablas(QStringLiteral("SI341CH"), filaPosteoOP({{1, "Cheque Propio"}}));
        filaTablas(QStringLiteral("SI341CT"), filaPosteoOP({{1, "Cheque Tercero"}}));
        CorreoUsuario::InstaloCorreo();
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria Sur");
        DatosGenerales.MonedaLocal = QStringLiteral("Pesos");
        DatosGenerales.MonedaExt = QStringLiteral("Dolares");
        m_e.EmailsAviso = QStringLiteral("pagos@diez.com.ar");
        m_e.ImporteAPagar = 2108.60;
        m_e.MediosPago(0, 5) = QStringLiteral("Banco Uno");
        m_e.MediosPago(1, 5) = QStringLiteral("Banco Dos");
        m_e.DatosComprobantes(0, 12) = m_e.DatosComprobantes(1, 12) = QStringLiteral("001");
        m_datosAviso.enviar = true;
        m_datosAviso.fechaEmision = QStringLiteral("15/12/2026");
        m_datosAviso.titulos[1] = QStringLiteral("Ganancias");
        m_datosAviso.titulos[2] = QStringLiteral("I.V.A.");
        m_datosAviso.titulos[6] = QStringLiteral("IIBB Capital");
        // The certificates' counters of the branch: income tax, VAT and the capital's.
        filaTablas(QStringLiteral("SI091CG0002"), QStringLiteral("00000010"));
        filaTablas(QStringLiteral("SI091CI0002"), QStringLiteral("00000011"));
        filaTablas(QStringLiteral("SI091CB0002CF"), QStringLiteral("00000012"));
    }
    void TearDown() override
    {
        Correo::instalar(nullptr);
        Correo::instalarTransporte(nullptr);
        PerfilUsuario.clear();
        PosteoDeOrdenPago::TearDown();
    }
    AceptacionOrdenPago::Servicios servicios()
    {
        AceptacionOrdenPago::Servicios s;
        s.PidoNumero = [](const QString &) {
            return std::optional<AceptacionOrdenPago::NumeroElegido>(
                {QStringLiteral("0002"), QStringLiteral("00000005"), {}});
        };
        s.Aviso = [this](const OrdenAceptada &o) {
            AvisoDePago::EnviarAvisoDePago(o, m_e, m_datosAviso,
                                           [] { return QStringLiteral("Gracias."); });
        };
        return s;
    }
    ServidorSmtp m_servidor{{}};
    AvisoDePago::DatosAviso m_datosAviso;
};

// The advice as the supplier gets it: both headings, the means, the vouchers, the withholdings
// with their certificates, the net paid and the comment, line by line; none for an order whose
// posting rolled back, one once it is posted.
TEST_P(AvisoDeOrdenPago, TheAdviceTellsWhatWasPaidOnlyOnceTheOrderStands)
{
    ClsOpcabeza leida;
    AceptacionOrdenPago::Aceptacion a(servicios());
    // The portfolio value delivered meanwhile: the posting rolls back, nothing is mailed.
    ejecuto(QStringLiteral("UPDATE VALOR SET CDE='E'"));
    EXPECT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Retenido);
    EXPECT_TRUE(m_servidor.recibidos().isEmpty());

    ejecuto(QStringLiteral("UPDATE VALOR SET CDE='C'"));
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_servidor.recibidos().isEmpty(); }));
    const QList<QJsonObject> recibidos = m_servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 1);
    const QString texto = recibidos[0][QStringLiteral("texto")].toString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Subject: Aviso de Pago"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("pagos@diez.com.ar")));
    const QStringList lineas{
        QStringLiteral("Empresa: Ferreteria Sur"),
        QString(),
        QStringLiteral("Orden de Pago: 0002-00000005"),
        QStringLiteral("Fecha de Emision: 15/12/2026"),
        QStringLiteral("Proveedor: 0000010 - Diez S.A."),
        QString(),
        QStringLiteral("Detalle de Medios de Pago"),
        QStringLiteral("Cheque Propio Banco Uno Numero: 00000101 Vto/Deposito: 15/12/2026 "
                       "Moneda: Pesos Importe: 1.000,00"),
        QStringLiteral("Cheque Tercero Banco Dos Numero: 00000077 Vto/Deposito: 15/12/2026 "
                       "Moneda: Pesos Importe: 500,00"),
        QStringLiteral("Pesos 608,60"),
        QString(),
        QStringLiteral("Detalle de Documentos Pagados"),
        QStringLiteral("FC A 0001-00000001 Moneda: Pesos Importe: 1.210,00"),
        QStringLiteral("FC A 0001-00000002 Moneda: Pesos Importe: 1.000,00"),
        QString(),
        QStringLiteral("Detalle de Retenciones Practicadas en Pesos"),
        QStringLiteral("Ganancias: 50,00 Certificado: 0002-2026-000011"),
        QStringLiteral("I.V.A.: 21,40 Certificado: 0002-2026-000012"),
        QStringLiteral("IIBB Capital: 30,00 Certificado: 0002-2026-000013"),
        QString(),
        QStringLiteral("Neto Pagado en Pesos: 2.108,60"),
        QString(),
        QString(),
        QStringLiteral("Gracias.")};
    // The server hands the body decoded, its line ends as "\n"; the CR LF of each line is
    // the text's own (see the transitory order's advice).
    EXPECT_EQ(recibidos[0][QStringLiteral("cuerpo")].toString().trimmed(), lineas.join(u'\n'));
}

// A transitory order's advice lists no means, heads its vouchers as to be paid and ends with
// what is to be paid; without withholdings it has no block for them.
TEST_P(AvisoDeOrdenPago, ATransitoryOrdersAdviceTellsWhatIsToBePaid)
{
    m_e.ModoProceso = QStringLiteral("N");
    m_e.Retenciones = {};
    const QString cuerpo = AvisoDePago::Cuerpo(m_o, m_e, m_datosAviso, {});
    EXPECT_TRUE(cuerpo.startsWith(QStringLiteral(
        "Empresa: Ferreteria Sur\r\n\r\nOrden de Pago Transitoria: 0002-00000005\r\n")));
    EXPECT_FALSE(cuerpo.contains(QStringLiteral("Medios de Pago")));
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("\r\nDetalle de Documentos a Pagar\r\nFC A ")));
    EXPECT_FALSE(cuerpo.contains(QStringLiteral("Retenciones")));
    EXPECT_TRUE(cuerpo.endsWith(QStringLiteral("\r\nNeto a Pagar en Pesos: 2.108,60\r\n\r\n")));
    // Unticked, nothing is sent.
    m_datosAviso.enviar = false;
    AvisoDePago::EnviarAvisoDePago(m_o, m_e, m_datosAviso, {});
    EXPECT_TRUE(m_servidor.recibidos().isEmpty());
}

// Installation ZOBE tells a definitive order in its own words, asking no comment: only the first
// means row, as where the supplier collects it (a cheque at the bank's branch, or "PI" by
// interbank transfer), dated on that row, and the installation's enquiries line and branch
// addresses to close it, a blank setting leaving its line out. Its transitory orders get the
// general text.
TEST_P(AvisoDeOrdenPago, InstallationZOBETellsADefinitiveOrderInItsOwnWords)
{
    QTemporaryDir instalacion;
    ASSERT_TRUE(instalacion.isValid());
    // The installation file named before this test is named again once it ends.
    struct Reinstalo
    {
        bool habia = qEnvironmentVariableIsSet("TMOX_INSTALACION");
        QByteArray antes = qgetenv("TMOX_INSTALACION");
        ~Reinstalo()
        {
            if (habia)
                qputenv("TMOX_INSTALACION", antes);
            else
                qunsetenv("TMOX_INSTALACION");
        }
    } reinstalo;
    qputenv("TMOX_INSTALACION",
            instalacion.filePath(QStringLiteral("instalacion.ini")).toLocal8Bit());
    ASSERT_TRUE(
        Instalacion::grabo(QStringLiteral("AvisoPago/TelefonoPagos"), QStringLiteral("4000-1234")));
    ASSERT_TRUE(Instalacion::grabo(QStringLiteral("AvisoPago/Direccion1"),
                                   QStringLiteral("Sucursal 1: Av. Mitre 100")));
    ASSERT_TRUE(Instalacion::grabo(QStringLiteral("AvisoPago/Direccion2"), QStringLiteral(" ")));
    ASSERT_TRUE(Instalacion::grabo(QStringLiteral("AvisoPago/Direccion3"),
                                   QStringLiteral("Sucursal 3: Belgrano 300")));
    DatosGenerales.NMOD = QStringLiteral("ZOBE");
    m_datosAviso.cuenta = QStringLiteral("Centro");
    m_e.MediosPago(0, 14) = QStringLiteral("20/12/2026");
    int comentarios = 0;
    const auto comentario = [&comentarios] {
        ++comentarios;
        return QStringLiteral("Gracias.");
    };
    struct Caso
    {
        const char *codigo, *horario;
        QStringList medio, consultas;
    };
    const Caso casos[] = {
        {"CH",
         "10 a 15 hs",
         {QStringLiteral("El cheque se retira del banco Banco Uno,"),
          QStringLiteral("sucursal Centro"), QString()},
         {QStringLiteral("Consultas: Pagos a Proveedores, Tel. 4000-1234, de 10 a 15 hs.")}},
        {"PI", "", {QStringLiteral("Interbanking - Transferencia Bancaria."), QString()}, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo);
        m_e.MediosPago(0, 0) = QLatin1String(c.codigo);
        ASSERT_TRUE(
            Instalacion::grabo(QStringLiteral("AvisoPago/HorarioPagos"), QLatin1String(c.horario)));
        QStringList lineas{QStringLiteral("Empresa: Ferreteria Sur"),
                           QString(),
                           QStringLiteral("Orden de Pago: 0002-00000005"),
                           QStringLiteral("Fecha de Pago: 20/12/2026"),
                           QStringLiteral("Proveedor: 0000010 - Diez S.A."),
                           QString(),
                           QStringLiteral("Detalle de Medios de Pago")};
        lineas << c.medio;
        lineas << QStringLiteral(" Moneda: Pesos") << QStringLiteral(" Importe: 1.000,00")
               << QStringLiteral("Pesos 608,60") << QString()
               << QStringLiteral("Detalle de Documentos Pagados")
               << QStringLiteral("FC A 0001-00000001 Moneda: Pesos Importe: 1.210,00")
               << QStringLiteral("FC A 0001-00000002 Moneda: Pesos Importe: 1.000,00") << QString()
               << QStringLiteral("Detalle de Retenciones Practicadas en Pesos")
               << QStringLiteral("Ganancias: 50,00 Certificado: 0002-2026-000011")
               << QStringLiteral("I.V.A.: 21,40 Certificado: 0002-2026-000012")
               << QStringLiteral("IIBB Capital: 30,00 Certificado: 0002-2026-000013") << QString()
               << QStringLiteral("Neto Pagado en Pesos: 2.108,60") << QString() << QString();
        lineas << c.consultas;
        lineas << QString() << QStringLiteral("***Direcciones:")
               << QStringLiteral("Sucursal 1: Av. Mitre 100")
               << QStringLiteral("Sucursal 3: Belgrano 300") << QString()
               << QStringLiteral("Horario: bancario.");
        EXPECT_EQ(AvisoDePago::CuerpoNEBRO(m_o, m_e, m_datosAviso),
                  lineas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        const qsizetype antes = m_servidor.recibidos().size();
        AvisoDePago::EnviarAvisoDePago(m_o, m_e, m_datosAviso, comentario);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_servidor.recibidos().size() > antes; }));
        EXPECT_EQ(m_servidor.recibidos().constLast()[QStringLiteral("cuerpo")].toString().trimmed(),
                  lineas.join(u'\n'));
    }
    EXPECT_EQ(comentarios, 0) << "no comment is asked";

    m_e.ModoProceso = QStringLiteral("N");
    const qsizetype antes = m_servidor.recibidos().size();
    AvisoDePago::EnviarAvisoDePago(m_o, m_e, m_datosAviso, comentario);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_servidor.recibidos().size() > antes; }));
    const QString transitoria =
        m_servidor.recibidos().constLast()[QStringLiteral("cuerpo")].toString();
    EXPECT_EQ(comentarios, 1);
    EXPECT_TRUE(transitoria.startsWith(QStringLiteral(
        "Empresa: Ferreteria Sur\n\nOrden de Pago Transitoria: 0002-00000005\nFecha de "
        "Emision: 15/12/2026\n")))
        << transitoria.toStdString();
    EXPECT_FALSE(transitoria.contains(QStringLiteral("Consultas")));
    EXPECT_TRUE(transitoria.trimmed().endsWith(QStringLiteral("Gracias.")));
}

TMOX_MOTORES_DE_PRUEBA(AvisoDeOrdenPago);

// The order's certificates on the PDF printer that mails its files, at a workstation of the
// test's own.
class CertificadosDeOrdenPago : public AvisoDeOrdenPago
{
protected:
    void SetUp() override
    {
        AvisoDeOrdenPago::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_estacion.isValid());
        qputenv("TMOX_REGISTRO", m_estacion.filePath(QStringLiteral("registro.ini")).toLocal8Bit());
        m_carpeta = m_estacion.filePath(QStringLiteral("pdf")) + QLatin1Char('/');
        ImpresorasDePrueba::DefinoPdfAutomatico(QStringLiteral("Certificados"), m_carpeta);
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("EnviarMail"),
                                                 QStringLiteral("S"));
        RutinasImpresion::GraboRegistroImpresora(QStringLiteral("02"), QStringLiteral("Asunto"),
                                                 QStringLiteral("#DC#"));
    }
    void TearDown() override
    {
        qunsetenv("TMOX_REGISTRO");
        AvisoDeOrdenPago::TearDown();
    }
    // The services of order 0002-00000005 numbered with the certificate copies given (one
    // character a kind), which print on the mailing PDF printer "02", with no advice.
    AceptacionOrdenPago::Servicios serviciosDeCertificados(const char *copias)
    {
        AceptacionOrdenPago::Servicios s = servicios();
        s.PidoNumero = [copias](const QString &) {
            return std::optional<AceptacionOrdenPago::NumeroElegido>(
                {QStringLiteral("0002"), QStringLiteral("00000005"), QLatin1String(copias)});
        };
        s.SalidaCertificados = [] {
            RegistroListado r;
            r.Destino = QStringLiteral("I");
            r.Impresora = QStringLiteral("02");
            return r;
        };
        s.Aviso = nullptr;
        return s;
    }
    // The order edited so that it no longer withholds VAT: the 21.40 it withheld is paid.
    void sinRetencionIVA()
    {
        m_e.Retenciones.RetencionIVA = 0;
        m_e.DatosComprobantes(0, 11) = m_e.DatosComprobantes(1, 11) = QStringLiteral("0");
        m_e.ImporteAPagar += 21.40;
        m_o.difML += 21.40;
    }
    QTemporaryDir m_estacion;
    QString m_carpeta;
};

// The income-tax certificate prints before the posting under the number it took; the posting
// rolled back, nothing is mailed and the next Accept prints it again under the same number;
// once the order stands its PDF goes to the supplier, once.
TEST_P(CertificadosDeOrdenPago, APostedOrdersCertificatesPrintFirstAndAreMailedOnceItStands)
{
    ClsOpcabeza leida;
    AceptacionOrdenPago::Servicios s = servicios();
    s.PidoNumero = [](const QString &) {
        return std::optional<AceptacionOrdenPago::NumeroElegido>(
            {QStringLiteral("0002"), QStringLiteral("00000005"), QStringLiteral("1000000000")});
    };
    int salidas = 0;
    s.SalidaCertificados = [&salidas] {
        ++salidas;
        RegistroListado r;
        r.Destino = QStringLiteral("I");
        r.Impresora = QStringLiteral("02");
        return r;
    };
    s.Aviso = nullptr;
    AceptacionOrdenPago::Aceptacion a(s);
    const QString pdf = m_carpeta + QStringLiteral("CRG-0000010-20261215-000200000011.pdf");

    ejecuto(QStringLiteral("UPDATE VALOR SET CDE='E'"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Retenido);
    ASSERT_TRUE(QFile::exists(pdf)) << textos().join(u'|').toStdString();
    ASSERT_TRUE(QFile::remove(pdf));
    EXPECT_TRUE(m_servidor.recibidos().isEmpty()) << "nothing is mailed for an order not posted";

    ejecuto(QStringLiteral("UPDATE VALOR SET CDE='C'"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    EXPECT_EQ(salidas, 2);
    ASSERT_TRUE(QFile::exists(pdf)) << "printed again under the same number";
    const QString texto = TextoDePdf(pdf).simplified();
    for (const char *linea :
         {"Ferreteria Sur Certificado: 0002-2026-000011 Orden de Pago: 0002-00000005",
          "Retencion del Impuesto a las ganancias sobre el pago realizado el 15/12/2026",
          "Razon Social : Diez S.A.", "Importe retenido : 50,00"})
        EXPECT_TRUE(texto.contains(QLatin1String(linea))) << linea << '\n' << texto.toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT CARTA FROM RETENCIO WHERE TIPO='G'")),
              QStringList{QStringLiteral("000200000011")});

    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_servidor.recibidos().isEmpty(); }));
    const QList<QJsonObject> recibidos = m_servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 1);
    const QString mail = recibidos[0][QStringLiteral("texto")].toString();
    EXPECT_TRUE(mail.contains(QStringLiteral("pagos@diez.com.ar"))) << mail.toStdString();
    EXPECT_TRUE(mail.contains(QStringLiteral("CRG-0000010-20261215-000200000011.pdf")));
}

// An order edited after a rolled-back posting so that it no longer withholds VAT: the retry
// prints and mails no certificate for it under the number it held, and the register holds none.
TEST_P(CertificadosDeOrdenPago, AWithholdingDroppedBeforeTheRetryLeavesNoCertificate)
{
    ClsOpcabeza leida;
    AceptacionOrdenPago::Servicios s = serviciosDeCertificados("1100000000");
    AceptacionOrdenPago::Aceptacion a(s);
    const QString iva = m_carpeta + QStringLiteral("CRI-0000010-20261215-000200000012.pdf");

    ejecuto(QStringLiteral("UPDATE VALOR SET CDE='E'"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Retenido);
    ASSERT_TRUE(QFile::remove(iva)) << QDir(m_carpeta).entryList().join(u' ').toStdString();

    ejecuto(QStringLiteral("UPDATE VALOR SET CDE='C'"));
    sinRetencionIVA();
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(iva)) << "no certificate for a withholding gone";
    EXPECT_TRUE(m_o.cartas.iva.isEmpty());
    // The VAT certificate printed with the held order is named: it no longer stands.
    const QStringList dichos = textos();
    EXPECT_TRUE(std::any_of(dichos.begin(), dichos.end(), [](const QString &t) {
        return t.contains(QStringLiteral("esa retención: el certificado")) &&
               t.contains(QStringLiteral("00000012")) && t.contains(QStringLiteral("sin usar"));
    })) << dichos.join(u'|').toStdString();
    EXPECT_EQ(filas(QStringLiteral("SELECT TIPO,CARTA FROM RETENCIO WHERE TIPO IN ('G','I')")),
              QStringList{QStringLiteral("G|000200000011")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_servidor.recibidos().isEmpty(); }));
    const QList<QJsonObject> recibidos = m_servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 1);
    EXPECT_TRUE(recibidos[0][QStringLiteral("adjuntos")].toObject().contains(
        QStringLiteral("CRG-0000010-20261215-000200000011.pdf")));
}

// An order held before anything printed (here the connection is lost while its reference is
// asked, after its numbers were taken) and edited so that it no longer withholds VAT: the VAT
// certificate's number, still the last its row issued, goes back to its numbering, unprinted,
// and the next VAT certificate takes it.
TEST_P(CertificadosDeOrdenPago, AnUnprintedHeldOrderGivesBackTheNumberOfADroppedWithholding)
{
    const QString nmod = std::exchange(DatosGenerales.NMOD, QStringLiteral("QUOR"));
    const auto restauro = qScopeGuard([nmod] { DatosGenerales.NMOD = nmod; });
    ClsOpcabeza leida;
    AceptacionOrdenPago::Servicios s = serviciosDeCertificados("1100000000");
    bool corto = true;
    s.PidoReferencia = [&corto] {
        if (std::exchange(corto, false))
            ConexionGestion->CloseDB();
        return QString();
    };
    AceptacionOrdenPago::Aceptacion a(s);
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Retenido)
        << textos().join(u'|').toStdString();
    ASSERT_TRUE(ConexionGestion->OpenDB()) << ConexionGestion->ErrDescription().toStdString();
    EXPECT_TRUE(QDir(m_carpeta).entryList(QDir::Files).isEmpty()) << "nothing printed";

    sinRetencionIVA();
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    EXPECT_TRUE(m_o.cartas.iva.isEmpty());
    EXPECT_TRUE(textos().filter(QStringLiteral("sin usar")).isEmpty())
        << textos().join(u'|').toStdString();
    EXPECT_FALSE(
        QFile::exists(m_carpeta + QStringLiteral("CRI-0000010-20261215-000200000012.pdf")));
    EXPECT_EQ(filas(QStringLiteral("SELECT TIPO,CARTA FROM RETENCIO WHERE TIPO IN ('G','I')")),
              QStringList{QStringLiteral("G|000200000011")});
    EXPECT_EQ(RutinasDorsel::ObtengoNumeroCertificado(QStringLiteral("I"), QStringLiteral("0002"),
                                                      m_e.NumeracionSecundaria, {}),
              QStringLiteral("000200000012"))
        << "the number given back is taken again";
}

// The definitive order's own PDF on the printer that mails: printed before the posting, it is
// mailed only once the order stands, and once however often it was printed.
TEST_P(CertificadosDeOrdenPago, TheOrdersPdfIsMailedOnlyOnceThePostingCommits)
{
    // One copy on the mailing PDF printer "02", its header the order's number.
    QString copia(100, u' ');
    copia.replace(0, 8, QStringLiteral("ORIGINAL"));
    for (const auto &[posicion, texto] : {std::pair{17, "02"},
                                          {19, "10"},
                                          {21, "02"},
                                          {23, "1"},
                                          {24, "1"},
                                          {25, "0"},
                                          {26, "S"},
                                          {72, "2"}})
        copia.replace(posicion - 1, int(qstrlen(texto)), QLatin1String(texto));
    filaTablas(QStringLiteral("SI141OP11"), copia);
    filaTablas(QStringLiteral("SI6411C001"), QStringLiteral("1001A1514  "));
    m_e.FormatoImpresion = QStringLiteral("1");
    m_e.DescripcionMovimiento = QStringLiteral("Orden de Pago");
    ClsOpcabeza leida;
    AceptacionOrdenPago::Servicios s = servicios();
    s.PidoNumero = [](const QString &) {
        return std::optional<AceptacionOrdenPago::NumeroElegido>(
            {QStringLiteral("0002"), QStringLiteral("00000005"), QStringLiteral("0000000000")});
    };
    s.Aviso = nullptr;
    AceptacionOrdenPago::Aceptacion a(s);
    const QString archivo = QStringLiteral("CP0000010-000200000005-OP.pdf");

    ejecuto(QStringLiteral("UPDATE VALOR SET CDE='E'"));
    dialogos.respondo(Dialogos::Respuesta::Si);
    EXPECT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Retenido);
    ASSERT_TRUE(QFile::exists(m_carpeta + archivo))
        << QDir(m_carpeta).entryList().join(u' ').toStdString();
    EXPECT_TRUE(m_servidor.recibidos().isEmpty()) << "an order not posted is mailed to no one";
    // The held order's row keeps the control row its printout registered.
    ASSERT_FALSE(m_o.control.isEmpty());
    EXPECT_EQ(filas(QStringLiteral("SELECT CONTROL FROM FACPENDIENTES")), QStringList{m_o.control});
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CONTROL")),
              QStringList{QStringLiteral("1")});

    ejecuto(QStringLiteral("UPDATE VALOR SET CDE='C'"));
    // Printed wrong once, then right.
    dialogos.respondo(Dialogos::Respuesta::No);
    dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_servidor.recibidos().isEmpty(); }));
    // Each mail is in the server before its sending returns: none can follow later.
    const QList<QJsonObject> recibidos = m_servidor.recibidos();
    ASSERT_EQ(recibidos.size(), 1);
    EXPECT_TRUE(recibidos[0][QStringLiteral("para")].toVariant().toStringList().contains(
        QStringLiteral("pagos@diez.com.ar")));
    EXPECT_TRUE(recibidos[0][QStringLiteral("adjuntos")].toObject().contains(archivo));
}

// A partnership's construction certificates, as the acceptance numbers and prints them: one
// per partner with a share and element, each printing the very number the register keeps with
// that partner's row, a partner missing from the supplier table included.
TEST_P(CertificadosDeOrdenPago, EachPartnersConstructionCertificatePrintsTheNumberItsRowKeeps)
{
    ejecuto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,CUIT) VALUES "
                           "('0000011','Socio Uno','20111111112'),"
                           "('0000013','Socio Tres','20333333332')"));
    // Partner 0000012 has no supplier row of its own.
    ejecuto(QStringLiteral("INSERT INTO PROVPARSOC (PROVEEDOR,INTEGRANTE,PARTICIPACION) VALUES "
                           "('0000010','0000011',50),('0000010','0000012',30),"
                           "('0000010','0000013',20),('0000010','0000014',0)"));
    filaTablas(QStringLiteral("SI091CS0002"), QStringLiteral("00000050"));
    m_e.Retencion.proveedor.RETCONSTRU = QStringLiteral("S");
    m_e.Retencion.ajustes.aplicar2682 = true;
    m_e.Retenciones.RetencionConstruccion = {120, 250};
    m_e.Retenciones.SujetoConstruccion = {10000, 10000};
    m_e.Retenciones.PagadoConstruccion = 2210;
    ClsOpcabeza leida;
    // Copies for the S.U.S.S. family only.
    AceptacionOrdenPago::Servicios s = serviciosDeCertificados("0010000000");
    AceptacionOrdenPago::Aceptacion a(s);
    for (int i = 0; i < 6; ++i)
        dialogos.respondo(Dialogos::Respuesta::Si);
    ASSERT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado)
        << textos().join(u'|').toStdString();

    const QStringList registro = filas(QStringLiteral(
        "SELECT CODRET,INTEGRANTE,CARTA FROM RETENCIO WHERE TIPO='S' ORDER BY CARTA"));
    EXPECT_EQ(registro, (QStringList{QStringLiteral("I|0000011|000200000051"),
                                     QStringLiteral("I|0000012|000200000052"),
                                     QStringLiteral("I|0000013|000200000053"),
                                     QStringLiteral("A|0000011|000200000054"),
                                     QStringLiteral("A|0000012|000200000055"),
                                     QStringLiteral("A|0000013|000200000056")}));
    const QHash<QString, QString> nombres{
        {QStringLiteral("0000011"), QStringLiteral("Socio Uno")},
        {QStringLiteral("0000012"), QStringLiteral("INEXISTENTE")},
        {QStringLiteral("0000013"), QStringLiteral("Socio Tres")}};
    for (const QString &fila : registro) {
        const QStringList f = fila.split(u'|');
        const QString pdf =
            m_carpeta + QStringLiteral("CRS-0000010-20261215-") + f[2] + QStringLiteral(".pdf");
        ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        const QString texto = TextoDePdf(pdf).simplified();
        EXPECT_TRUE(texto.contains(nombres[f[1]])) << fila.toStdString() << '\n'
                                                   << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("0002-") + f[2].mid(4)))
            << fila.toStdString() << '\n'
            << texto.toStdString();
    }
    EXPECT_EQ(QDir(m_carpeta).entryList({QStringLiteral("CRS-*.pdf")}).size(), 6);
}

TMOX_MOTORES_DE_PRUEBA(CertificadosDeOrdenPago);

// A mail server that answers nothing: the advice gives up when its time runs out and says so;
// the order it tells of stands. The mail does not depend on the engine, so one is enough.
class AvisoSinRespuesta : public AvisoDeOrdenPago
{
protected:
    void SetUp() override
    {
        AvisoDeOrdenPago::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_mudo.listo());
        ejecuto(QStringLiteral("UPDATE TABLAS SET FUNCION='127.0.0.1:%1' WHERE "
                               "CLAVE='SI1710000000'")
                    .arg(m_mudo.puerto()));
        CorreoUsuario::InstaloCorreo();
    }
    ServidorSmtp m_mudo{{QStringLiteral("--silencioso")}};
};

TEST_P(AvisoSinRespuesta, ASilentMailServerTimesOutAndTheOrderStands)
{
    ClsOpcabeza leida;
    AceptacionOrdenPago::Aceptacion a(servicios());
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(a.Acepto(m_o, m_e, leida, m_proveedor, QStringLiteral("T")),
              AceptacionOrdenPago::Fin::Registrado);
    EXPECT_LT(reloj.elapsed(), 120000);
    EXPECT_TRUE(dialogos.titulos().contains(QStringLiteral("Enviar Aviso de Pago por E-Mail")))
        << dialogos.titulos().join(u'|').toStdString();
    EXPECT_EQ(tablas()[3], QStringLiteral("OP|0002|00000005|OP")) << "the order stands";
}

INSTANTIATE_TEST_SUITE_P(, AvisoSinRespuesta, testing::Values(MotorDePrueba::Sqlite),
                         NombreDeMotor);

} // namespace
