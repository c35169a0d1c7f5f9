// A petty-cash rendering on each engine, without its window: the rows an accepted rendering
// writes (its lines, the counterpart and the zero-balance supplier vouchers), reading it back
// and accepting it again unchanged, deleting and renumbering it, a voucher with applications
// stopping either, a failing statement at any write leaving every table as it was, and two
// workstations accepting one rendering.

#include "Auditoria.h"
#include "AuditoriaQueRechaza.h"
#include "ClsCuentaCorriente.h"
#include "ClsMovfdosc.h"
#include "ConexionQueFalla.h"
#include "IntegridadDePrueba.h"
#include "PosteoFondoFijo.h"
#include "PruebaFondoFijo.h"
#include "RutasDePrueba.h"
#include "SesionesDelServidor.h"
#include "Transaccion.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <tuple>

// Named, since the test program's sources are compiled together and others name their own
// Aceptacion, Clave and Totales.
namespace PruebaPosteoFondoFijo {

using FondoFijo::Aceptacion;
using FondoFijo::CalculoTotales;
using FondoFijo::CargaGrillaI;
using FondoFijo::Clave;
using FondoFijo::Contexto;
using FondoFijo::Elimino;
using FondoFijo::Fila;
using FondoFijo::LeoCondCompra;
using FondoFijo::Rendicion;
using FondoFijo::Renglones;
using FondoFijo::Renumeracion;
using FondoFijo::Renumero;
using FondoFijo::SerialDeFecha;
using FondoFijo::TextoImporte;
using FondoFijo::Totales;
using namespace FondoFijo; // the column names

const QDate kDiaRendicion(2026, 3, 10);

class PosteoFF : public PruebaFondoFijo
{
protected:
    void SetUp() override
    {
        PruebaFondoFijo::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.Audit = true;
        ControlDeClaves = true;
        // The zero-balance purchase condition: "S" at 31.
        tabla(QStringLiteral("SI081ZC"), QString(30, QLatin1Char(' ')) + QStringLiteral("S"));
        // An invoice code and a credit note, "-" at 60.
        tabla(QStringLiteral("SI121FA"), QStringLiteral("Factura"));
        tabla(QStringLiteral("SI121NC"),
              QStringLiteral("Nota de credito").leftJustified(59, QLatin1Char(' ')) +
                  QStringLiteral("-"));
        proveedor(QStringLiteral("S1"), QStringLiteral("Librería del Centro Sociedad Anónima"),
                  QStringLiteral("S"));
        contexto.condCompra = QStringLiteral("ZC");
        contexto.tasas = tasas;
        cabeza();
    }
    void TearDown() override
    {
        DatosGenerales.Audit = false;
        ControlDeClaves = false;
        PruebaFondoFijo::TearDown();
    }

    void proveedor(const QString &numero, const QString &nombre, const QString &retgan)
    {
        inserto(QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,RETGAN) VALUES (?,?,?)"),
                {numero, nombre, retgan});
    }
    static Clave clave(const QDate &fecha = kDiaRendicion)
    {
        return {fecha, QStringLiteral("RF"), QStringLiteral("0001"), QStringLiteral("00000012"),
                QStringLiteral("F")};
    }
    // The provisional header the key step writes.
    void cabeza(const Clave &c = clave())
    {
        ClsMovfdosc m;
        m.setConexionActiva(*ConexionGestion);
        m.setFecha(c.fecha);
        m.setCODIGO(c.codigo);
        m.setCASA(c.casa);
        m.setNUMERO(c.numero);
        m.setLetra(c.letra);
        m.setTexto(QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA"));
        m.setORIGMOV(kOrigen);
        ASSERT_TRUE(m.Grabar(QStringLiteral("I")));
    }
    // The rendering as the window holds it before the acceptance: paid from cash K.
    Rendicion rendicion(const Clave &c = clave())
    {
        Rendicion r;
        r.clave = c;
        r.texto = QStringLiteral("Gastos de marzo");
        r.cod = QStringLiteral("001");
        r.contrapartida.cuenta = QStringLiteral("K");
        r.contrapartida.tipoCuenta = QStringLiteral("E");
        r.contrapartida.fecAlta = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
        r.contrapartida.usuarioAlta = QStringLiteral("ANA");
        return r;
    }
    // A line without a voucher.
    static void linea(Rendicion &r, const QString &cuenta, const QString &dh, const QString &ml,
                      const QString &me = QStringLiteral("0.00"))
    {
        Fila &f = r.renglones[r.renglones.Agrego()];
        f[kCuenta] = cuenta;
        f[kDH] = dh;
        f[kImporteML] = ml;
        f[kImporteME] = me;
        f[kConcepto] = QStringLiteral("Concepto ") + f[kRng];
        f[kCotizacion] = QStringLiteral("0.0000");
        f[kFecAlta] = SerialDeFecha(QDateTime(QDate(2026, 3, 2), QTime(10, 15, 30)));
        f[kUsuario] = QStringLiteral("LUIS");
    }
    // A line paying a supplier voucher at rate 1 (and rate 2 when its amounts are given).
    static Fila &comprobante(Rendicion &r, const QString &codigo, const QString &numero,
                             double neto, double iva, const QString &tasa1 = QStringLiteral("1"),
                             double neto2 = 0, double iva2 = 0, const QString &tasa2 = QString(),
                             double noGravado = 0)
    {
        linea(r, QStringLiteral("G"), QStringLiteral("D"),
              TextoImporte(neto + neto2 + noGravado, 2));
        Fila &f = r.renglones[r.renglones.Ultima()];
        f[kProveedor] = QStringLiteral("S1");
        f[kRazonSocial] = QStringLiteral("Librería del Centro Sociedad Anónima");
        f[kCuit] = QStringLiteral("30-12345678-9");
        f[kLetra] = QStringLiteral("A");
        f[kCodigo] = codigo;
        f[kSucursal] = QStringLiteral("0003");
        f[kNumero] = numero;
        f[kNroReal] = numero;
        f[kMoneda] = QStringLiteral("L");
        f[kEmision] = QStringLiteral("08/03/2026");
        f[kOperacion] = QStringLiteral("01");
        f[kFiscal] = QStringLiteral("N");
        f[kCai] = QStringLiteral("12345678901234");
        f[kVtoCai] = QStringLiteral("31/12/2026");
        f[kClasificacion] = QStringLiteral("SV");
        f[kReferencia] = QStringLiteral("Ref");
        for (const int c : {kGravadoML, kNoGravadoML, kIvaML, kIvaNoInscML, kPercIvaML, kPercIBML,
                            kGravadoME, kNoGravadoME, kIvaME, kIvaNoInscME, kPercIvaME, kPercIBME})
            f[c] = QStringLiteral("0.00");
        f[kGravadoML] = TextoImporte(neto, 2);
        f[kNoGravadoML] = TextoImporte(noGravado, 2);
        f[kIvaML] = TextoImporte(iva, 2);
        f[kTasa1] = tasa1;
        f[kGravado2ML] = TextoImporte(neto2, 2);
        f[kIva2ML] = TextoImporte(iva2, 2);
        f[kGravado2ME] = QStringLiteral("0");
        f[kIva2ME] = QStringLiteral("0");
        f[kTasa2] = tasa2;
        return f;
    }
    ClsMovfdosc &leida(const Clave &c = clave())
    {
        m_cabeza = std::make_unique<ClsMovfdosc>();
        m_cabeza->setConexionActiva(*ConexionGestion);
        EXPECT_TRUE(m_cabeza->Leer(c.fecha, c.codigo, c.casa, c.numero, c.letra));
        return *m_cabeza;
    }
    Aceptacion acepto(const Rendicion &r) { return FondoFijo::Acepto(r, leida(r.clave), contexto); }

    // Every row of the tables a rendering writes, the stamps of the moment left out.
    QStringList foto()
    {
        QStringList filas;
        for (const char *t : {"MOVFDOSC", "MOVFDOSI", "CTAPROCOMP", "CTAPRO", "CTAPROTASAS"}) {
            Recordset rst =
                LecturaDe(*ConexionGestion, QStringLiteral("SELECT * FROM ") + QLatin1String(t));
            for (; !rst.Eof(); rst.MoveNext()) {
                QStringList campos{QLatin1String(t)};
                for (int i = 0; i < rst.FieldCount(); ++i) {
                    const QString nombre = rst.FieldName(i).toUpper();
                    if (nombre == QLatin1String("FECMODI") || nombre == QLatin1String("FECMOD") ||
                        (nombre == QLatin1String("FECALTA") && qstrcmp(t, "MOVFDOSI") != 0))
                        continue;
                    campos << nombre + QLatin1Char('=') + rst.Fields(i).toString();
                }
                filas << campos.join(QLatin1Char('|'));
            }
        }
        filas.sort();
        return filas;
    }
    struct Linea
    {
        QString rng, cuenta, dh;
        double local;
        QString copasoc, ctaasoc;
    };
    std::vector<Linea> lineas(const Clave &c = clave())
    {
        std::vector<Linea> v;
        Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT RNG, CUENTA, DH, IMPLOCAL, IMPSLOCAL, COPASOC, CTAASOC FROM "
                           "MOVFDOSI WHERE FECHA = ? AND CODIGO = ? ORDER BY RNG"),
            {c.fecha, c.codigo});
        for (; !rst.Eof(); rst.MoveNext()) {
            v.push_back({rst.Texto(QStringLiteral("RNG")).trimmed(),
                         rst.Texto(QStringLiteral("CUENTA")).trimmed(),
                         rst.Texto(QStringLiteral("DH")).trimmed(),
                         rst.Fields(QStringLiteral("IMPLOCAL")).toDouble(),
                         rst.Texto(QStringLiteral("COPASOC")).trimmed(),
                         rst.Texto(QStringLiteral("CTAASOC")).trimmed()});
            // The signed amount always follows the side.
            EXPECT_DOUBLE_EQ(rst.Fields(QStringLiteral("IMPSLOCAL")).toDouble(),
                             v.back().dh == QLatin1String("D") ? v.back().local : -v.back().local);
        }
        return v;
    }

    Contexto contexto;
    std::unique_ptr<ClsMovfdosc> m_cabeza;
};

// The worked example: an expense with its invoice, its VAT on the mapped account, paid from
// cash; read back, the table and the counterpart are those accepted.
TEST_P(PosteoFF, ElEjemploEscribeLineasContrapartidaYComprobanteConSaldoCero)
{
    Rendicion r = rendicion();
    comprobante(r, QStringLiteral("FA"), QStringLiteral("00000456"), 100.00, 21.00);
    linea(r, QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("21.00"));
    ASSERT_EQ(acepto(r), Aceptacion::Aceptada) << ultimoMensaje().toStdString();

    const auto l = lineas();
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].rng, QStringLiteral("0001"));
    EXPECT_EQ(l[0].cuenta, QStringLiteral("G"));
    EXPECT_EQ(l[0].copasoc, QStringLiteral("P"));
    EXPECT_EQ(l[0].ctaasoc, QStringLiteral("S1"));
    EXPECT_EQ(l[1].cuenta, QStringLiteral("T"));
    EXPECT_TRUE(l[1].copasoc.isEmpty());
    EXPECT_EQ(l[2].rng, QStringLiteral("0003"));
    EXPECT_EQ(l[2].cuenta, QStringLiteral("K"));
    EXPECT_EQ(l[2].dh, QStringLiteral("H"));
    EXPECT_DOUBLE_EQ(l[2].local, 121.00);
    EXPECT_EQ(campo(QStringLiteral("SELECT CODCOMP") + QStringLiteral(" || '/' || SUCCOMP || '/' "
                                                                      "|| NROCOMP || '/' || "
                                                                      "ORIGDEST FROM MOVFDOSI "
                                                                      "WHERE RNG = '0001'"))
                  .toString(),
              QStringLiteral("FA/0003/00000456/Librería del Centro"));
    EXPECT_EQ(campo(QStringLiteral("SELECT ORIGMOV || '/' || TEXTO || '/' || COD FROM MOVFDOSC"))
                  .toString(),
              QStringLiteral("FF/Gastos de marzo/001"));

    Recordset c = LecturaDe(*ConexionGestion, QStringLiteral("SELECT * FROM CTAPROCOMP"));
    ASSERT_FALSE(c.Eof());
    EXPECT_EQ(c.Texto(QStringLiteral("PROVEEDOR")).trimmed(), QStringLiteral("S1"));
    EXPECT_EQ(c.Texto(QStringLiteral("NROINTERNO")).trimmed(), QStringLiteral("000300000456"));
    EXPECT_EQ(c.Fields(QStringLiteral("FECCONTAB")).toDate(), kDiaRendicion);
    EXPECT_DOUBLE_EQ(c.Fields(QStringLiteral("GRAVT1ML")).toDouble(), 100.00);
    EXPECT_DOUBLE_EQ(c.Fields(QStringLiteral("IVAT1ML")).toDouble(), 21.00);
    EXPECT_DOUBLE_EQ(c.Fields(QStringLiteral("TOTALML")).toDouble(), 121.00);
    EXPECT_EQ(c.Fields(QStringLiteral("SIGNOSALDO")).toInt(), 0);
    EXPECT_EQ(c.Fields(QStringLiteral("SIGNO")).toInt(), 1);
    EXPECT_EQ(c.Texto(QStringLiteral("CONDCOMPRA")).trimmed(), QStringLiteral("ZC"));
    EXPECT_EQ(c.Texto(QStringLiteral("CODRETGAN")).trimmed(), QStringLiteral("S"));
    EXPECT_EQ(c.Texto(QStringLiteral("CLASIFICACION")).trimmed(), QStringLiteral("SV"));
    c.Close();
    EXPECT_EQ(campo(QStringLiteral("SELECT APLICADO || '/' || CODAPLICAD FROM CTAPRO")).toString(),
              QStringLiteral("000000000000/FA"));
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT TOTALML FROM CTAPRO")).toDouble(), 121.00);
    EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT SALDOML FROM CTAPRO")).toDouble(), 0);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROTASAS WHERE TASA = '1' AND "
                                   "ALICUOTA = 21 AND GRAVADOML = 100 AND IVAML = 21")),
              1);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROTASAS")), 1);

    Rendicion leidaR;
    leidaR.clave = clave();
    ASSERT_TRUE(CargaGrillaI(leidaR, contexto.tasas));
    ASSERT_EQ(leidaR.renglones.Cantidad(), 2);
    for (const int col :
         {kRng, kCuenta, kDH, kImporteML, kProveedor, kCodigo, kSucursal, kNumero, kNroReal, kLetra,
          kEmision, kCai, kVtoCai, kClasificacion, kGravadoML, kIvaML, kTasa1, kFecAlta, kUsuario})
        EXPECT_EQ(leidaR.renglones[0][col], r.renglones[0][col]) << "column " << col;
    EXPECT_EQ(leidaR.renglones[0][kNombreCuenta], QStringLiteral("Gastos varios"));
    EXPECT_EQ(leidaR.renglones[0][kAlicuota1], QStringLiteral("21.00"));
    EXPECT_TRUE(leidaR.renglones[1][kProveedor].isEmpty());
    EXPECT_EQ(leidaR.contrapartida.cuenta, QStringLiteral("K"));
    EXPECT_EQ(leidaR.contrapartida.tipoCuenta, QStringLiteral("E"));
    EXPECT_EQ(leidaR.contrapartida.fecAlta, r.contrapartida.fecAlta);
    EXPECT_EQ(leidaR.contrapartida.usuarioAlta, QStringLiteral("ANA"));
    const Totales t = CalculoTotales(leidaR.renglones);
    EXPECT_DOUBLE_EQ(t.local, -121.00);
}

// What the table holds decides the shape of what is written.
TEST_P(PosteoFF, LaFormaDeLoEscritoSigueALaTabla)
{
    struct Caso
    {
        const char *nombre;
        std::function<void(Rendicion &)> armo;
        std::function<void()> verifico;
    };
    const std::vector<Caso> casos = {
        {"una tabla vacía escribe solo la contrapartida \"0002\" en cero al debe",
         [](Rendicion &) {},
         [this] {
             const auto l = lineas();
             ASSERT_EQ(l.size(), 1u);
             EXPECT_EQ(l[0].rng, QStringLiteral("0002"));
             EXPECT_EQ(l[0].dh, QStringLiteral("D"));
             EXPECT_DOUBLE_EQ(l[0].local, 0);
         }},
        {"todo al haber da una contrapartida al debe",
         [](Rendicion &r) {
             linea(r, QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("30.10"));
             linea(r, QStringLiteral("T"), QStringLiteral("H"), QStringLiteral("0.20"));
         },
         [this] {
             const auto l = lineas();
             ASSERT_EQ(l.size(), 3u);
             EXPECT_EQ(l[2].dh, QStringLiteral("D"));
             EXPECT_DOUBLE_EQ(l[2].local, 30.30);
         }},
        {"dos tasas escriben dos filas de tasas y el total las suma",
         [](Rendicion &r) {
             comprobante(r, QStringLiteral("FA"), QStringLiteral("00000001"), 100, 21,
                         QStringLiteral("1"), 50, 5.25, QStringLiteral("2"));
         },
         [this] {
             EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROTASAS")), 2);
             EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROTASAS WHERE TASA = '2' "
                                            "AND ALICUOTA = 10.5 AND GRAVADOML = 50")),
                       1);
             EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT TOTALML FROM CTAPROCOMP")).toDouble(),
                              176.25);
             EXPECT_DOUBLE_EQ(campo(QStringLiteral("SELECT GRAVT1ML FROM CTAPROCOMP")).toDouble(),
                              150);
         }},
        {"un código con \"-\" en la posición 60 escribe SIGNO -1 en el comprobante y su cabeza",
         [](Rendicion &r) {
             comprobante(r, QStringLiteral("NC"), QStringLiteral("00000002"), 10, 2.1);
         },
         [this] {
             EXPECT_EQ(campo(QStringLiteral("SELECT SIGNO FROM CTAPROCOMP")).toInt(), -1);
             EXPECT_EQ(campo(QStringLiteral("SELECT SIGNO FROM CTAPRO")).toInt(), -1);
         }},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Rendicion r = rendicion();
        caso.armo(r);
        ASSERT_EQ(acepto(r), Aceptacion::Aceptada) << ultimoMensaje().toStdString();
        caso.verifico();
        ASSERT_TRUE(Elimino(r.clave));
        cabeza();
    }
}

// Read back and accepted unchanged, a rendering is written as it was, stamps of its lines
// included; also when its second rate has the lower code and the rate rows come back in
// another order than they were entered.
TEST_P(PosteoFF, ReleidaYAceptadaSinCambiosQuedaIgual)
{
    Rendicion r = rendicion();
    comprobante(r, QStringLiteral("FA"), QStringLiteral("00000456"), 100.00, 21.00);
    // Rate 1 is code 2, with the untaxed amount; rate 2 is code 1.
    comprobante(r, QStringLiteral("FA"), QStringLiteral("00000457"), 40.00, 4.20,
                QStringLiteral("2"), 60.00, 12.60, QStringLiteral("1"), 7.00);
    linea(r, QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("37.80"));
    ASSERT_EQ(acepto(r), Aceptacion::Aceptada) << ultimoMensaje().toStdString();
    const QStringList antes = foto();

    Rendicion otra;
    otra.clave = clave();
    otra.texto = r.texto;
    otra.cod = r.cod;
    ASSERT_TRUE(CargaGrillaI(otra, contexto.tasas));
    EXPECT_EQ(otra.renglones[1][kTasa1], QStringLiteral("2"));
    EXPECT_EQ(otra.renglones[1][kNoGravadoML], QStringLiteral("7.00"));
    EXPECT_EQ(otra.renglones[1][kTasa2], QStringLiteral("1"));
    ASSERT_EQ(acepto(otra), Aceptacion::Aceptada) << ultimoMensaje().toStdString();
    EXPECT_EQ(foto(), antes);
    EXPECT_EQ(campo(QStringLiteral("SELECT USUARIO FROM MOVFDOSI WHERE RNG = '0001'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("LUIS"));
    EXPECT_EQ(campo(QStringLiteral("SELECT FECALTA FROM MOVFDOSI WHERE RNG = '0001'")).toDateTime(),
              QDateTime(QDate(2026, 3, 2), QTime(10, 15, 30)));
}

// A voucher another payment was applied to keeps the rendering as it is: neither deleting nor
// accepting it again touches anything, whatever day the application was made on.
TEST_P(PosteoFF, UnComprobanteConAplicacionesDetieneBajaYAceptacion)
{
    Rendicion r = rendicion();
    comprobante(r, QStringLiteral("FA"), QStringLiteral("00000456"), 100.00, 21.00);
    ASSERT_EQ(acepto(r), Aceptacion::Aceptada) << ultimoMensaje().toStdString();
    const QString mensaje = QStringLiteral("El comprobante FA 000300000456 tiene aplicaciones.\n"
                                           "Primero elimine o reaplique las mismas.");
    for (const QDate &aplicada : {kDiaRendicion, kDiaRendicion.addDays(12)}) {
        SCOPED_TRACE(aplicada.toString(Qt::ISODate).toStdString());
        ejecuto(QStringLiteral("DELETE FROM CTAPRO WHERE APLICADO <> '000000000000'"));
        inserto(QStringLiteral("INSERT INTO CTAPRO (PROVEEDOR,CABEZA,CODCABEZA,APLICADO,"
                               "CODAPLICAD,NROINTERNO,FECCONTAB,SIGNO,SIGNOSALDO,TOTALML,SALDOML,"
                               "TOTALME,SALDOME) VALUES ('S1','000300000456','FA','000100000001',"
                               "'OP','000100000001',?,1,1,0,0,0,0)"),
                {aplicada});
        const QStringList antes = foto();

        dialogos.olvido();
        EXPECT_FALSE(Elimino(r.clave));
        EXPECT_TRUE(dialogos.mostrados().size() >= 1 &&
                    dialogos.mostrados().front().texto == mensaje)
            << ultimoMensaje().toStdString();
        EXPECT_EQ(foto(), antes);
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'FF'")), 0);

        dialogos.olvido();
        EXPECT_EQ(acepto(r), Aceptacion::Fallo);
        EXPECT_EQ(foto(), antes);
        ASSERT_FALSE(dialogos.mostrados().isEmpty());
        EXPECT_EQ(dialogos.mostrados().front().texto, mensaje);
        EXPECT_EQ(ultimoMensaje(), QStringLiteral("No se pudo guardar el movimiento."));
    }
}

// A rendering paid from a bank whose line the reconciliation stamped keeps the stamp when it is
// accepted again with that line as it was, whatever else changed; a change of the reconciled
// line itself is refused, with everything left as it was, for the bank's statement no longer
// matches it.
TEST_P(PosteoFF, UnRenglonConciliadoConservaSuConciliacion)
{
    cuenta(QStringLiteral("B1"), QStringLiteral("B"), QStringLiteral("Banco Nación"));
    const auto pagadaPorBanco = [this] {
        Rendicion r = rendicion();
        r.contrapartida.cuenta = QStringLiteral("B1");
        r.contrapartida.tipoCuenta = QStringLiteral("B");
        r.contrapartida.valorCodigo = QStringLiteral("CH");
        r.contrapartida.valorSucursal = QStringLiteral("0001");
        r.contrapartida.valorNumero = QStringLiteral("00004567");
        r.contrapartida.valorVencimiento = kDiaRendicion;
        comprobante(r, QStringLiteral("FA"), QStringLiteral("00000456"), 100.00, 21.00);
        linea(r, QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("21.00"));
        return r;
    };
    Rendicion r = pagadaPorBanco();
    ASSERT_EQ(acepto(r), Aceptacion::Aceptada) << ultimoMensaje().toStdString();
    const QDate conciliada(2026, 3, 31);
    inserto(QStringLiteral("UPDATE MOVFDOSI SET FECCONCIL = ? WHERE CUENTA = 'B1'"), {conciliada});
    const auto conciliacion = [this] {
        return campo(QStringLiteral("SELECT FECCONCIL FROM MOVFDOSI WHERE CUENTA = 'B1'")).toDate();
    };

    // Its texts and the concept of a line changed, its lines moved round: the bank's line stays
    // reconciled.
    Rendicion otra = pagadaPorBanco();
    otra.texto = QStringLiteral("Gastos de marzo, corregidos");
    std::swap(otra.renglones[0], otra.renglones[1]);
    otra.renglones[0][kRng] = QStringLiteral("0001");
    otra.renglones[1][kRng] = QStringLiteral("0002");
    otra.renglones[0][kConcepto] = QStringLiteral("IVA de la factura");
    ASSERT_EQ(acepto(otra), Aceptacion::Aceptada) << ultimoMensaje().toStdString();
    EXPECT_EQ(conciliacion(), conciliada);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE FECCONCIL IS NOT NULL")),
              1);

    // The bank's line itself changed: refused, nothing written, the stamp kept.
    const QStringList antes = foto();
    Rendicion mayor = pagadaPorBanco();
    mayor.renglones[1][kImporteML] = QStringLiteral("25.00");
    dialogos.olvido();
    EXPECT_EQ(acepto(mayor), Aceptacion::Fallo);
    EXPECT_EQ(foto(), antes);
    ASSERT_FALSE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(dialogos.mostrados().front().texto,
              QStringLiteral("El renglón 0003 de la cuenta B1 está conciliado al 31/03/2026.\n"
                             "Primero quite su conciliación."));
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("No se pudo guardar el movimiento."));
    EXPECT_EQ(conciliacion(), conciliada);
}

TEST_P(PosteoFF, EliminarBorraLineasComprobantesYCabezaConSuAuditoria)
{
    Rendicion r = rendicion();
    comprobante(r, QStringLiteral("FA"), QStringLiteral("00000456"), 100.00, 21.00);
    linea(r, QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("21.00"));
    ASSERT_EQ(acepto(r), Aceptacion::Aceptada);
    ASSERT_TRUE(Elimino(r.clave));
    for (const char *t : {"MOVFDOSC", "MOVFDOSI", "CTAPROCOMP", "CTAPRO", "CTAPROTASAS"})
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)), 0) << t;
    EXPECT_EQ(campo(QStringLiteral("SELECT CLAVE FROM AUDITA WHERE MENU = 'FF' AND OPERACION = "
                                   "'E' AND TABLA = 'MOVFDOSC'"))
                  .toString()
                  .trimmed(),
              QStringLiteral("20260310RF000100000012F"));
}

// Whatever write the database refuses, the acceptance, the deletion or the renumbering stops
// and every table stays as it was (here a rendering already stored, whose lines and voucher a
// failed acceptance would lose), with no audit row; the audit row itself stops nothing (below).
TEST_P(PosteoFF, UnaEscrituraQueFallaNoDejaNada)
{
    Rendicion r = rendicion();
    comprobante(r, QStringLiteral("FA"), QStringLiteral("00000456"), 100.00, 21.00);
    ASSERT_EQ(acepto(r), Aceptacion::Aceptada);
    const QStringList antes = foto();
    const int auditadas = filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA"));

    Rendicion nueva = rendicion();
    comprobante(nueva, QStringLiteral("FA"), QStringLiteral("00000999"), 50.00, 10.50,
                QStringLiteral("1"), 20, 2.10, QStringLiteral("2"));
    linea(nueva, QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("12.60"));
    struct Operacion
    {
        const char *nombre;
        std::function<bool()> corro;
        const char *mensaje; // told when a write fails, besides the connection's own
        int minimo;          // writes it makes at least
    };
    const std::vector<Operacion> operaciones = {
        // The header's stamp and texts, two deletions of the old voucher and its line, three
        // lines (one with a voucher, its head and two rates), and every line's stamps.
        {"aceptar", [&] { return acepto(nueva) == Aceptacion::Aceptada; },
         "No se pudo guardar el movimiento.", 12},
        {"eliminar", [] { return Elimino(clave()); }, nullptr, 5},
        {"renumerar",
         [] { return Renumero(clave(), clave(kDiaRendicion.addDays(5))) == Renumeracion::Hecha; },
         nullptr, 4},
    };
    for (const Operacion &o : operaciones) {
        SCOPED_TRACE(o.nombre);
        QStringList sentencias;
        {
            Transaccion prueba(*ConexionGestion);
            ConexionQueFalla cuenta(*ConexionGestion, INT_MAX);
            ASSERT_TRUE(o.corro());
            sentencias = cuenta.sentencias();
        }
        ASSERT_EQ(foto(), antes);
        int escrituras = 0;
        for (int n = 1; n <= sentencias.size(); ++n) {
            const QString s = sentencias[n - 1].trimmed().toUpper();
            if ((!s.startsWith(QLatin1String("INSERT")) && !s.startsWith(QLatin1String("UPDATE")) &&
                 !s.startsWith(QLatin1String("DELETE"))) ||
                s.contains(QLatin1String("AUDITA")))
                continue;
            ++escrituras;
            SCOPED_TRACE(s.toStdString());
            dialogos.olvido();
            {
                ConexionQueFalla falla(*ConexionGestion, n);
                EXPECT_FALSE(o.corro());
            }
            if (o.mensaje)
                EXPECT_EQ(ultimoMensaje(), QString::fromUtf8(o.mensaje));
            EXPECT_EQ(foto(), antes);
            EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA")), auditadas);
        }
        EXPECT_GE(escrituras, o.minimo);
    }
}

// The audit row of a deletion or a renumbering refused by the database: the rendering is
// deleted or renumbered all the same, and the refusal told.
TEST_P(PosteoFF, UnaAuditoriaQueLaBaseRechazaNoDetieneLaBajaNiLaRenumeracion)
{
    const Clave otraFecha = clave(kDiaRendicion.addDays(5));
    for (const char *operacion : {"U", "E"}) {
        SCOPED_TRACE(operacion);
        // The renumbering took the header of the first case to another key.
        if (*operacion == 'E')
            cabeza(clave());
        Rendicion r = rendicion();
        comprobante(r, QStringLiteral("FA"), QStringLiteral("00000456"), 100.00, 21.00);
        ASSERT_EQ(acepto(r), Aceptacion::Aceptada);
        dialogos.olvido();
        {
            const AuditoriaQueRechaza rechaza(*ConexionGestion, QStringLiteral("FF"),
                                              QLatin1String(operacion));
            if (*operacion == 'U') {
                EXPECT_EQ(Renumero(clave(), otraFecha), Renumeracion::Hecha);
                EXPECT_EQ(lineas(otraFecha).size(), 2u);
                EXPECT_TRUE(lineas(clave()).empty());
            } else {
                EXPECT_TRUE(Elimino(clave()));
                for (const char *t : {"MOVFDOSC", "MOVFDOSI", "CTAPROCOMP", "CTAPRO"})
                    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)), 0)
                        << t;
            }
        }
        EXPECT_FALSE(dialogos.mostrados().isEmpty()) << "the refused audit row is told";
        // What is left of the renumbered one goes before the next case.
        if (*operacion == 'U')
            ASSERT_TRUE(Elimino(otraFecha));
    }
}

// Two workstations open the same rendering; the one that accepts second finds it accepted by
// the other, is told so and writes nothing.
TEST_P(PosteoFF, DeDosPuestosQueAceptanLaMismaRendicionGanaUno)
{
    Rendicion primera = rendicion();
    linea(primera, QStringLiteral("G"), QStringLiteral("D"), QStringLiteral("10.00"));
    Rendicion segunda = rendicion();
    linea(segunda, QStringLiteral("T"), QStringLiteral("D"), QStringLiteral("99.00"));
    ClsMovfdosc &deLaPrimera = leida();
    // A third opened the provisional header with the first.
    ClsMovfdosc deLaTercera;
    deLaTercera.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(deLaTercera.Leer(kDiaRendicion, QStringLiteral("RF"), QStringLiteral("0001"),
                                 QStringLiteral("00000012"), QStringLiteral("F")));
    ASSERT_EQ(FondoFijo::Acepto(primera, deLaPrimera, contexto), Aceptacion::Aceptada);
    // The second opens it as the first left it; the first, still open, accepts again, most
    // likely within the same second: its stamp still moves on.
    ClsMovfdosc deLaSegunda;
    deLaSegunda.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(deLaSegunda.Leer(kDiaRendicion, QStringLiteral("RF"), QStringLiteral("0001"),
                                 QStringLiteral("00000012"), QStringLiteral("F")));
    ASSERT_EQ(FondoFijo::Acepto(primera, deLaPrimera, contexto), Aceptacion::Aceptada);
    const QStringList ganadora = foto();
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_EQ(FondoFijo::Acepto(segunda, deLaSegunda, contexto), Aceptacion::CambioAjeno);
    EXPECT_TRUE(ultimoMensaje().startsWith(
        QStringLiteral("Otro puesto modificó el Fondo Fijo RF 0001-00000012")))
        << ultimoMensaje().toStdString();
    EXPECT_EQ(foto(), ganadora);
    dialogos.respondo(Dialogos::Respuesta::No);
    EXPECT_EQ(FondoFijo::Acepto(segunda, deLaTercera, contexto), Aceptacion::CambioAjeno);
    EXPECT_EQ(foto(), ganadora);
    const auto l = lineas();
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].cuenta, QStringLiteral("G"));
}

// A workstation killed while it accepts rendering after rendering leaves each whole or not
// accepted at all: a header holds its four lines and three vouchers with their heads and rates,
// or is still the provisional header with nothing under it; the server keeps none of its
// sessions and the database is sound.
TEST_P(PosteoFF, UnPuestoMatadoMientrasRindeNoDejaRendicionesAMedias)
{
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    const SesionesDelServidor::Anotadas sesiones(GetParam());
    QProcess p;
    p.start(RutasDePrueba::ProgramaVecino(QStringLiteral("rendidor_de_prueba")),
            {postgres ? QStringLiteral("postgres") : QStringLiteral("sqlite"),
             base->archivoSqlite(), QStringLiteral("200")});
    ASSERT_TRUE(p.waitForStarted());
    // Killed once it has accepted a few, in the middle of whatever it then does.
    int rendidas = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            while (p.canReadLine())
                rendidas = std::max(rendidas, p.readLine().trimmed().toInt());
            return rendidas >= 5 || p.state() == QProcess::NotRunning;
        },
        120000));
    ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
    ASSERT_TRUE(sesiones.Mato(p));
    ASSERT_TRUE(BaseIntegra(GetParam()));

    int aceptadas = 0;
    Recordset rst = LecturaDe(*ConexionGestion,
                              QStringLiteral("SELECT NUMERO, TEXTO FROM MOVFDOSC WHERE NUMERO "
                                             "LIKE '00001%' ORDER BY NUMERO"));
    for (; !rst.Eof(); rst.MoveNext()) {
        const QString numero = rst.Texto(QStringLiteral("NUMERO")).trimmed();
        SCOPED_TRACE(numero.toStdString());
        const int lineasDe =
            filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE NUMERO = ?"), {numero});
        if (rst.Texto(QStringLiteral("TEXTO")).trimmed() ==
            QLatin1String("MOVIMIENTO EN PROCESO DE ALTA")) {
            EXPECT_EQ(lineasDe, 0);
            continue;
        }
        ++aceptadas;
        EXPECT_EQ(lineasDe, 4);
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI I JOIN CTAPROCOMP C ON "
                                       "I.CTAASOC = C.PROVEEDOR AND I.CODCOMP = C.CODIGO AND ") +
                            ConexionGestion->Concatenar(QStringLiteral("I.SUCCOMP"),
                                                        QStringLiteral("I.NROCOMP")) +
                            QStringLiteral(" = C.NROINTERNO WHERE I.NUMERO = ?"),
                        {numero}),
                  3);
    }
    EXPECT_GE(aceptadas, 5);
    // No voucher, head or rate row outlives its line.
    const int vinculadas =
        filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSI WHERE COPASOC = 'P' AND NUMERO LIKE "
                             "'00001%'"));
    EXPECT_EQ(vinculadas, aceptadas * 3);
    for (const char *t : {"CTAPROCOMP", "CTAPRO", "CTAPROTASAS"})
        EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(t)), vinculadas)
            << t;
}

TEST_P(PosteoFF, RenumerarAOtraFechaLlevaLaFechaContableDeLosComprobantes)
{
    Rendicion r = rendicion();
    comprobante(r, QStringLiteral("FA"), QStringLiteral("00000456"), 100.00, 21.00);
    ASSERT_EQ(acepto(r), Aceptacion::Aceptada);

    dialogos.olvido();
    EXPECT_EQ(Renumero(clave(), clave()), Renumeracion::SinCambios);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("No se ha modificado"));

    const Clave otraFecha = clave(kDiaRendicion.addDays(5));
    cabeza(otraFecha);
    const QStringList antes = foto();
    dialogos.olvido();
    EXPECT_EQ(Renumero(clave(), otraFecha), Renumeracion::Existente);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Ya existe un movimiento con esa numeración"));
    EXPECT_EQ(foto(), antes);
    ASSERT_TRUE(Elimino(otraFecha));

    ASSERT_EQ(Renumero(clave(), otraFecha), Renumeracion::Hecha) << ultimoMensaje().toStdString();
    EXPECT_EQ(lineas(otraFecha).size(), 2u);
    EXPECT_TRUE(lineas(clave()).empty());
    EXPECT_EQ(campo(QStringLiteral("SELECT FECCONTAB FROM CTAPROCOMP")).toDate(), otraFecha.fecha);
    EXPECT_EQ(campo(QStringLiteral("SELECT FECCONTAB FROM CTAPRO")).toDate(), otraFecha.fecha);
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM AUDITA WHERE MENU = 'FF' AND "
                                   "OPERACION = 'U' AND CLAVE = '20260315RF000100000012F'")),
              1);
    // Renumbered, it is deleted under its new key with its voucher, found by the new date.
    ASSERT_TRUE(Elimino(otraFecha));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM CTAPROCOMP")), 0);
}

TEST_P(PosteoFF, LaCondicionDeSaldoCeroEsLaUltimaMarcada)
{
    tabla(QStringLiteral("SI081ZD"), QString(30, QLatin1Char(' ')) + QStringLiteral("S"));
    tabla(QStringLiteral("SI081ZE"), QString(30, QLatin1Char(' ')) + QStringLiteral("N"));
    EXPECT_EQ(LeoCondCompra(), QStringLiteral("ZD"));

    ejecuto(QStringLiteral("DELETE FROM TABLAS WHERE CLAVE LIKE 'SI081%'"));
    dialogos.olvido();
    EXPECT_TRUE(LeoCondCompra().isEmpty());
    EXPECT_TRUE(ultimoMensaje().startsWith(
        QStringLiteral("No se encontró una Condición de Compra que\ngenere Saldo Cero")));
}

TMOX_MOTORES_DE_PRUEBA(PosteoFF);

// Deleting a row moves those after it up with their numbers; the only row leaves the empty
// table, which counts as no line.
TEST(RenglonesFondoFijo, EliminarUnRenglonRenumeraLosSiguientes)
{
    Renglones r;
    EXPECT_TRUE(r.Vacia());
    for (int i = 0; i < 5; ++i)
        r[r.Agrego()][kCuenta] = QStringLiteral("C%1").arg(i + 1);
    r.EliminaRenglon(1);
    ASSERT_EQ(r.Cantidad(), 4);
    const QStringList esperadas = {QStringLiteral("0001/C1"), QStringLiteral("0002/C3"),
                                   QStringLiteral("0003/C4"), QStringLiteral("0004/C5")};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(r[i][kRng] + QLatin1Char('/') + r[i][kCuenta], esperadas[i]);

    Renglones uno;
    uno.Agrego();
    uno.EliminaRenglon(0);
    EXPECT_TRUE(uno.Vacia());
    EXPECT_EQ(uno.Cantidad(), 0);
    EXPECT_EQ(uno.Agrego(), 0) << "the empty table's row is reused";
}

// Local amounts round to the amount decimals after each addition, foreign ones to 2; the total
// shown is minus the net, and an empty table shows zero.
TEST(RenglonesFondoFijo, ElTotalEsMenosElNetoRedondeadoEnCadaSuma)
{
    const auto decimales = DatosGenerales.DecimalImporte;
    DatosGenerales.DecimalImporte = 0;
    Renglones r;
    EXPECT_EQ(CalculoTotales(r).local, 0);
    for (const auto &[dh, ml, me] : {std::tuple{"D", "10.4", "1.005"}, std::tuple{"D", "10.4", "2"},
                                     std::tuple{"H", "5", "0.5"}}) {
        Fila &f = r[r.Agrego()];
        f[kDH] = QLatin1String(dh);
        f[kImporteML] = QLatin1String(ml);
        f[kImporteME] = QLatin1String(me);
    }
    const Totales t = CalculoTotales(r);
    // 10 after the first line, 20 after the second: not round(20.8) = 21.
    EXPECT_DOUBLE_EQ(t.local, -15);
    EXPECT_DOUBLE_EQ(t.extranjero, -2.51);
    DatosGenerales.DecimalImporte = decimales;
}

} // namespace PruebaPosteoFondoFijo
