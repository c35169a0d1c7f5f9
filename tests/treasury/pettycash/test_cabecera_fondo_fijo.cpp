// The header steps of a petty-cash rendering on each engine, without the window: which modes
// may start on a listed rendering under the user's options and the funds and suppliers
// periods, the rendering date's checks and their event notice, the key accepted with its
// provisional header and counter, and the list's statement.

#include "ArchivoUsuarios.h"
#include "CabeceraFondoFijo.h"
#include "ClsMovfdosc.h"
#include "ConstantesInicio.h"
#include "Correo.h"
#include "CorreoSmtp.h"
#include "MovimientoFondos.h"
#include "PruebaFondoFijo.h"
#include "ServidorSmtpDePrueba.h"

#include <QJsonArray>

#include <gtest/gtest.h>

// Named, since the test program's sources are compiled together.
namespace PruebaCabeceraFondoFijo {

using FondoFijo::Clave;
using FondoFijo::Continuacion;

// Nothing barred, dates held to the periods, any date for a new rendering.
const QString kLibre = QStringLiteral("NNNNNNNN").leftJustified(100, QLatin1Char('N'));
const QDate kHoy(2026, 3, 10);

QString con(QString opciones, int posicion, const char *valor)
{
    opciones.replace(posicion - 1, 1, QLatin1String(valor));
    return opciones;
}

class CabeceraFF : public PruebaFondoFijo
{
protected:
    void SetUp() override
    {
        PruebaFondoFijo::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        DatosGenerales.PeriodoProveedores.IngresoDesde = QDate(2026, 1, 1);
        DatosGenerales.PeriodoProveedores.IngresoHasta = QDate(2026, 2, 28);
    }
    void TearDown() override
    {
        DatosGenerales.PeriodoProveedores = {};
        DatosGenerales.NMOD.clear();
        DatosGenerales.Sucursal.clear();
        PruebaFondoFijo::TearDown();
    }
};

// Each mode on a listed rendering, as one table: the options, the rendering's date, whether
// it starts, whether its vouchers may be touched and what the user is told.
TEST_P(CabeceraFF, LosModosSiguenALasOpcionesYALosPeriodos)
{
    struct Caso
    {
        const char *modo;
        QString opciones;
        QDate fecha;
        bool permitido, habilitaIva;
        const char *mensaje;
    };
    const QDate enAmbos(2026, 2, 10);
    const QDate soloFondos(2026, 3, 5);
    const QDate fuera(2025, 12, 20);
    const QString barrado =
        QStringLiteral("Ud. no está habilitado para efectuar esta operación, consulte con el "
                       "Administrador (Usuario ADMIN).");
    const std::vector<Caso> casos = {
        {"M", kLibre, enAmbos, true, true, nullptr},
        {"M", kLibre, fuera, false, true, "Fecha Fuera de Rango para Fondos."},
        {"E", kLibre, fuera, false, true, "Fecha Fuera de Rango para Fondos."},
        {"7", kLibre, fuera, false, true, "Fecha Fuera de Rango para Fondos."},
        {"M", kLibre, soloFondos, true, false,
         "Fecha Fuera de Rango para Proveedores.\nNo podrá incorporar, modificar o eliminar "
         "información de IVA Proveedores."},
        {"E", kLibre, soloFondos, false, false,
         "Fecha Fuera de Rango para Proveedores.\nNo podrá eliminar el movimiento."},
        {"7", kLibre, soloFondos, false, false,
         "Fecha Fuera de Rango para Proveedores.\nNo podrá renumerar el movimiento."},
        // Not held to the periods: any date, vouchers open.
        {"E", con(kLibre, 5, "S"), fuera, true, true, nullptr},
        {"N", con(kLibre, 1, "S"), enAmbos, false, true, nullptr},
        {"E", con(kLibre, 2, "S"), enAmbos, false, true, nullptr},
        {"M", con(kLibre, 3, "S"), enAmbos, false, true, nullptr},
        {"7", con(kLibre, 4, "S"), enAmbos, false, true, nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.opciones.left(8).toStdString() + " " +
                     c.fecha.toString(Qt::ISODate).toStdString());
        dialogos.olvido();
        const FondoFijo::Inicio i = FondoFijo::PuedoIniciar(QLatin1String(c.modo), c.fecha,
                                                            c.opciones, QStringLiteral("ZC"), kHoy);
        EXPECT_EQ(i.permitido, c.permitido);
        EXPECT_EQ(i.habilitaIvaProveedores, c.habilitaIva);
        const bool esBarrado = c.opciones.left(4).contains(QLatin1Char('S'));
        EXPECT_EQ(ultimoMensaje(),
                  esBarrado ? barrado : (c.mensaje ? QString::fromUtf8(c.mensaje) : QString()));
    }

    // Without a zero-balance condition the window only consults: nothing starts, silently.
    dialogos.olvido();
    EXPECT_FALSE(FondoFijo::PuedoIniciar(QStringLiteral("M"), enAmbos, kLibre, {}, kHoy).permitido);
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    // A user held to today cannot start a new rendering while today lies outside the period.
    EXPECT_FALSE(FondoFijo::PuedoIniciar(QStringLiteral("N"), {}, con(kLibre, 7, "S"),
                                         QStringLiteral("ZC"), QDate(2027, 1, 2))
                     .permitido);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Sólo puede ingresar Fecha del día."));
}

TEST_P(CabeceraFF, LaFechaDeLaRendicion)
{
    dialogos.olvido();
    EXPECT_FALSE(FondoFijo::VerificoFecha(QDate(2027, 1, 5), kLibre, kHoy).aceptada);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Fecha Fuera de Rango."));
    EXPECT_FALSE(FondoFijo::VerificoFecha(QDate(2026, 3, 9), con(kLibre, 7, "S"), kHoy).aceptada)
        << "held to today";
    EXPECT_TRUE(FondoFijo::VerificoFecha(kHoy, con(kLibre, 7, "S"), kHoy).aceptada);

    dialogos.olvido();
    const FondoFijo::Fecha f = FondoFijo::VerificoFecha(QDate(2026, 3, 5), kLibre, kHoy);
    EXPECT_TRUE(f.aceptada);
    EXPECT_FALSE(f.habilitaIvaProveedores);
    EXPECT_TRUE(ultimoMensaje().startsWith(QStringLiteral("Fecha Fuera de Rango de Proveedores.")));
}

// The key of a new rendering: its parts, a taken key, the counter moved only for the number it
// proposed, and the provisional header left stored as it is written.
TEST_P(CabeceraFF, ContinuarGrabaLaCabeceraProvisoriaYMueveElContadorSoloConLaPropuesta)
{
    // The rendering code: kind "OP" at 16-17, counter slot 1 at 19; its counter at 41.
    tabla(QStringLiteral("SI121RF"), QStringLiteral("Rendicion      OP 1"));
    tabla(QStringLiteral("SI091OP0001"), QStringLiteral("00000041"));
    const QString propuesto =
        MovimientoFondos::ProponoNumero(QStringLiteral("RF"), QStringLiteral("0001"));
    ASSERT_EQ(propuesto, QStringLiteral("00000042"));
    const auto contador = [this] {
        return campo(QStringLiteral("SELECT FUNCION FROM TABLAS WHERE CLAVE = 'SI091OP0001'"))
            .toString()
            .left(8);
    };

    Clave sinCasa{kHoy, QStringLiteral("RF"), {}, QStringLiteral("7"), QStringLiteral("F")};
    dialogos.olvido();
    EXPECT_EQ(FondoFijo::Continuo(sinCasa, propuesto), Continuacion::Rechazada);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Falta Número de Casa."));

    // A typed number: stored, padded, the counter as it was.
    Clave tipeada{kHoy, QStringLiteral("RF"), QStringLiteral("1"), QStringLiteral("7"),
                  QStringLiteral("F")};
    ASSERT_EQ(FondoFijo::Continuo(tipeada, propuesto), Continuacion::Grabada);
    EXPECT_EQ(tipeada.casa + tipeada.numero, QStringLiteral("000100000007"));
    EXPECT_EQ(contador(), QStringLiteral("00000041"));
    ClsMovfdosc c;
    c.setConexionActiva(*ConexionGestion);
    ASSERT_TRUE(c.Leer(kHoy, QStringLiteral("RF"), QStringLiteral("0001"),
                       QStringLiteral("00000007"), QStringLiteral("F")));
    EXPECT_EQ(c.Texto(), QStringLiteral("MOVIMIENTO EN PROCESO DE ALTA"));
    EXPECT_EQ(c.ORIGMOV(), QStringLiteral("FF"));

    // The same key again is taken.
    dialogos.olvido();
    EXPECT_EQ(FondoFijo::Continuo(tipeada, propuesto), Continuacion::Rechazada);
    EXPECT_EQ(ultimoMensaje(), QStringLiteral("Ya existe un movimiento con esa numeración"));

    // The proposed number moves the counter.
    Clave propuesta{kHoy, QStringLiteral("RF"), QStringLiteral("0001"), propuesto,
                    QStringLiteral("F")};
    ASSERT_EQ(FondoFijo::Continuo(propuesta, propuesto), Continuacion::Grabada);
    EXPECT_EQ(contador(), QStringLiteral("00000042"));
    EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM MOVFDOSC WHERE ORIGMOV = 'FF'")), 2);
}

// The list's statement runs with every value bound; under "KEMA" a user below level 8 sees
// only the renderings that user created, whatever the name holds.
// The value paying the rendering, as one table: the counterpart's account type and value, the
// field at fault, what the user is told and the branch and number it leaves.
TEST_P(CabeceraFF, ElValorDeLaContrapartidaSeControlaEnOrden)
{
    DatosGenerales.Sucursal = QStringLiteral("0007");
    // Cheques of six digits; transfers without a digit count.
    tabla(QStringLiteral("SI341CH"),
          QStringLiteral("Cheques").leftJustified(16, QLatin1Char(' ')) + QStringLiteral("6"));
    tabla(QStringLiteral("SI341TR"), QStringLiteral("Transferencias"));
    using FondoFijo::CampoValor;
    struct Caso
    {
        const char *tipo, *codigo, *sucursal, *numero;
        bool vence;
        CampoValor campo;
        const char *mensaje, *titulo, *sucursalQueda, *numeroQueda;
    };
    const Caso casos[] = {
        {"B", "CH", "12", "1234567890", true, CampoValor::Ninguno, "", "", "0012", "00567890"},
        {"B", "TR", "1", "45", true, CampoValor::Ninguno, "", "", "0001", "00000045"},
        {"B", "XX", "1", "45", true, CampoValor::Codigo, "Código No Existe.", "Fondo Fijo", "1",
         "45"},
        {"B", "", "1", "45", true, CampoValor::Codigo, "Falta ingresar el codigo de valor.",
         "Fondo Fijo", "1", "45"},
        {"B", "CH", "", "45", true, CampoValor::Sucursal, "Falta ingresar la sucursal del valor.",
         "Fondo Fijo", "0007", "45"},
        {"B", "CH", "3", "", true, CampoValor::Numero, "Falta ingresar el número de valor.",
         "Fondo Fijo", "0003", ""},
        {"B", "CH", "3", "9", false, CampoValor::Vencimiento,
         "Falta ingresar una fecha de vencimiento para el valor.", "Advertencia", "0003",
         "00000009"},
        // A cash account pays with no value, but a value code given must exist.
        {"E", "", "", "", false, CampoValor::Ninguno, "", "", "", ""},
        {"E", "XX", "", "", false, CampoValor::Codigo, "Código No Existe.", "Fondo Fijo", "", ""},
    };
    for (const Caso &c : casos) {
        dialogos.olvido();
        FondoFijo::Contrapartida v;
        v.tipoCuenta = QString::fromLatin1(c.tipo);
        v.valorCodigo = QString::fromLatin1(c.codigo);
        v.valorSucursal = QString::fromLatin1(c.sucursal);
        v.valorNumero = QString::fromLatin1(c.numero);
        if (c.vence)
            v.valorVencimiento = kHoy;
        const std::string caso =
            std::string(c.tipo) + "/" + c.codigo + "/" + c.sucursal + "/" + c.numero;
        EXPECT_EQ(FondoFijo::VerificoValor(v), c.campo) << caso;
        if (*c.mensaje) {
            ASSERT_EQ(dialogos.mostrados().size(), 1) << caso;
            EXPECT_EQ(dialogos.mostrados()[0].texto, QString::fromUtf8(c.mensaje)) << caso;
            EXPECT_EQ(dialogos.mostrados()[0].titulo, QString::fromLatin1(c.titulo)) << caso;
        } else {
            EXPECT_TRUE(dialogos.mostrados().isEmpty()) << caso;
        }
        EXPECT_EQ(v.valorSucursal, QString::fromLatin1(c.sucursalQueda)) << caso;
        EXPECT_EQ(v.valorNumero, QString::fromLatin1(c.numeroQueda)) << caso;
    }
}

TEST_P(CabeceraFF, LaListaDeKemaMuestraLasDelUsuarioConSusValoresEnlazados)
{
    for (const auto &[numero, usuario] :
         {std::pair{"00000001", "ANA"}, std::pair{"00000002", "LUIS"},
          std::pair{"00000003", "O'HARA"}}) {
        inserto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,"
                               "ORIGMOV,USUARIO) VALUES (?,'RF','0001',?,'F','x','FF',?)"),
                {kHoy, QLatin1String(numero), QLatin1String(usuario)});
    }
    const auto lista = [] {
        QVariantList valores;
        const QString sentencia =
            FondoFijo::SentenciaLista(QDate(2026, 1, 1), QDate(2026, 12, 31), valores);
        EXPECT_FALSE(sentencia.contains(QLatin1String("ANA")));
        QStringList numeros;
        Recordset rst = LecturaDe(*ConexionGestion, sentencia, valores);
        for (; !rst.Eof(); rst.MoveNext())
            numeros << rst.Texto(QStringLiteral("NUMERO")).trimmed();
        return numeros.join(QLatin1Char(','));
    };
    EXPECT_EQ(lista(), QStringLiteral("00000001,00000002,00000003"));
    DatosGenerales.NMOD = QStringLiteral("KEMA");
    EXPECT_EQ(lista(), QStringLiteral("00000001"));
    PerfilUsuario = QStringLiteral("O'HARA  1");
    EXPECT_EQ(lista(), QStringLiteral("00000003"));
    PerfilUsuario = QStringLiteral("ANA     8");
    EXPECT_EQ(lista(), QStringLiteral("00000001,00000002,00000003")) << "level 8 sees all";
}

// A date outside the funds period, allowed to a user not held to it, is mailed as its event.
class AvisosCabeceraFF : public CabeceraFF
{
protected:
    void SetUp() override
    {
        CabeceraFF::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(m_servidor.listo());
        ConstantesInicio::CargoEventos();
        DatosGenerales.DominioEmails = QStringLiteral("firma.com.ar");
        ArchivoUsuarios::Usuario u;
        u.Nombre = QStringLiteral("TESORERIA");
        u.Email = QStringLiteral("tesoreria@firma.com.ar");
        PerfilUsuario = ArchivoUsuarios::ArmoPerfil(u);
        Correo::instalarTransporte(&m_transporte);
        tabla(QStringLiteral("SI1710000000"),
              QStringLiteral("127.0.0.1:") + QString::number(m_servidor.puerto()));
        tabla(QStringLiteral("SI1716040109"), QStringLiteral("jefe@otra.com"));
    }
    void TearDown() override
    {
        Correo::instalarTransporte(nullptr);
        DatosGenerales.DominioEmails.clear();
        CabeceraFF::TearDown();
    }
    ServidorSmtp m_servidor{{}};
    CorreoSmtp::Transporte m_transporte{CorreoSmtp::Opciones{}};
};

TEST_P(AvisosCabeceraFF, UnaFechaFueraDelPeriodoPermitidaSeAvisa)
{
    EXPECT_TRUE(FondoFijo::VerificoFecha(QDate(2026, 6, 1), con(kLibre, 5, "S"), kHoy).aceptada);
    EXPECT_TRUE(m_servidor.recibidos().isEmpty()) << "inside the funds period: no notice";
    EXPECT_TRUE(FondoFijo::VerificoFecha(QDate(2027, 1, 5), con(kLibre, 5, "S"), kHoy).aceptada);
    ASSERT_EQ(m_servidor.recibidos().size(), 1);
    const QJsonObject m = m_servidor.recibidos().front();
    EXPECT_EQ(m[QStringLiteral("para")].toArray(), QJsonArray{QStringLiteral("jefe@otra.com")});
    EXPECT_TRUE(m[QStringLiteral("texto")].toString().contains(
        QStringLiteral("Fecha Fuera de Rango Fondo Fijo: 05/01/2027")))
        << m[QStringLiteral("texto")].toString().toStdString();
}

TMOX_MOTORES_DE_PRUEBA(CabeceraFF);
TMOX_MOTORES_DE_PRUEBA(AvisosCabeceraFF);

} // namespace PruebaCabeceraFondoFijo
