#include "CargaDatosGenerales.h"

#include "AlmacenSecretos.h"
#include "ArchivoEmpresas.h"
#include "Conexiones.h"
#include "ConstantesInicio.h"
#include "DatosGenerales.h"
#include "NumerosYParametros.h"
#include "Registro.h"
#include "RutinasBaseDatos.h"
#include "RutinasDorselAlicuotasVigentes.h"
#include "RutinasDorselNumeracion.h"
#include "TablasBusquedas.h"
#include "TablasFilas.h"

#include <QDate>

#include <functional>
#include <limits>

namespace RutinasSarvel {

namespace {

constexpr QLatin1String kVarios("Varios");

// The rows of a family in key order, each handed over with its selector (key characters 6-7).
void leoFilas(const QString &prefijo,
              const std::function<void(const QString &, const QString &)> &cargo)
{
    Recordset rst;
    RutinasPemrin::AbroFilasTablas(rst, QStringLiteral("TABLAS.CLAVE,TABLAS.FUNCION"), prefijo);
    for (; !rst.Eof(); rst.MoveNext())
        cargo(rst.Texto(QStringLiteral("CLAVE")).mid(5, 2), rst.Texto(QStringLiteral("FUNCION")));
}

// This workstation's value for the open company under a "Varios\..." key.
QString deLaEmpresa(const QString &seccion)
{
    return Registry::LeoRegistro(kVarios + QLatin1Char('\\') + seccion, EmpresaActual);
}

// The leading digits of a text as a number, 0 when it does not begin with one; a huge number
// stays the largest integer.
qint32 numeroInicial(const QString &texto)
{
    const QString t = texto.trimmed();
    qint64 numero = 0;
    for (qsizetype i = 0; i < t.size() && t.at(i).isDigit(); ++i)
        numero =
            qMin<qint64>(numero * 10 + t.at(i).digitValue(), std::numeric_limits<qint32>::max());
    return static_cast<qint32>(numero);
}

void aplicoSiHay(QString &campo, const QString &valor)
{
    if (!valor.isEmpty())
        campo = valor;
}

void leoRegistroDelPuesto(struct DatosGenerales &d)
{
    MostrarTiempoGrillas =
        Registry::LeoRegistro(kVarios, QStringLiteral("Tiempo")) == QLatin1String("1");
    VersionExcel = numeroInicial(Registry::LeoRegistro(kVarios, QStringLiteral("ExcelVersion")));
    VersionWord = numeroInicial(Registry::LeoRegistro(kVarios, QStringLiteral("WordVersion")));
    d.UltimasEmpresas = static_cast<qint16>(ConstantesInicio::CantidadUltimasEmpresas(
        Registry::LeoRegistro(kVarios, QStringLiteral("Ultimas Empresas"))));

    // The branch of this workstation: for this company, else for every company.
    for (auto [campo, nombre] :
         {std::pair{&d.Sucursal, QStringLiteral("Sucursal")},
          std::pair{&d.IngresaSucursal, QStringLiteral("IngresaSucursal")}}) {
        QString valor = deLaEmpresa(nombre);
        if (valor.isEmpty())
            valor = Registry::LeoRegistro(kVarios, nombre);
        aplicoSiHay(*campo, valor);
    }

    d.FechaTrabajo = QDate::currentDate();
    d.SincronizaFecha =
        deLaEmpresa(QStringLiteral("SincronizarFechaServidor")).trimmed() == QLatin1String("S");
    if (d.SincronizaFecha)
        d.FechaTrabajo = RutinasBaseDatos::ControloFechaServidor(*ConexionGestion);

    d.CongelaPrecios = deLaEmpresa(QStringLiteral("CongelaPrecios")).trimmed();
    d.CongelaCotizacion = deLaEmpresa(QStringLiteral("CongelaCotizacion")).trimmed();

    aplicoSiHay(d.SucursalFE, deLaEmpresa(QStringLiteral("Sucursal FE")));
    aplicoSiHay(d.SucursalFEX, deLaEmpresa(QStringLiteral("Sucursal FEX")));
    const QString prestacion = deLaEmpresa(QStringLiteral("Prestacion Servicios FE"));
    if (!prestacion.isEmpty())
        d.PrestacionServiciosFE =
            prestacion == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("S");
    aplicoSiHay(d.HabilitarFE, deLaEmpresa(QStringLiteral("Habilitar FE")));
    aplicoSiHay(d.UsarWS, deLaEmpresa(QStringLiteral("Usar WS")));
    aplicoSiHay(d.WSModo, deLaEmpresa(QStringLiteral("WS Modo de Funcionamiento")));
    aplicoSiHay(d.WSCertificado, deLaEmpresa(QStringLiteral("WS Certificado")));
    // The certificate password lives in the secret store; a workstation's settings of an
    // earlier version kept it scrambled there, and it moves into the store and leaves them.
    const QString clave = deLaEmpresa(QStringLiteral("WS Certificado Password"));
    if (!clave.isEmpty() && AlmacenSecretos::Guardo(NombreClaveCertificado(),
                                                    RutinasBaseDatos::CodificoClave(clave, false)))
        Registry::BorroValorRegistro(kVarios + QStringLiteral("\\WS Certificado Password"),
                                     EmpresaActual);
    if (const auto guardada = AlmacenSecretos::Leo(NombreClaveCertificado()))
        d.WSCertificadoPassword = *guardada;
    const QString horario = deLaEmpresa(QStringLiteral("WS Cambio de Horario"));
    if (!horario.isEmpty())
        d.WSCambioHorario = static_cast<qint16>(RutinasGenerales::ConviertoNumeroPunto(horario));
}

} // namespace

QString NombreClaveCertificado()
{
    return QStringLiteral("WS Certificado Password/") + EmpresaActual;
}

void CargoDatosGenerales()
{
    struct DatosGenerales &d = DatosGenerales;
    PongoValoresIniciales(d);
    RutaImagenes.clear();
    QString funcion;
    BuscoCotizacionFecha(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")), d.CotizacionDia,
                         d.CotizacionDia2, funcion);

    leoFilas(QStringLiteral("SI001"), [](const QString &selector, const QString &f) {
        CargoFilaDatosGenerales(DatosGenerales, selector, f);
    });
    d.MinimoAnualServicios = 0;
    d.MinimoAnualBienes = 0;
    d.AlicuotaRetIVA = 0;
    d.RegimenRetIVA.clear();
    leoFilas(QStringLiteral("SI541"), [](const QString &selector, const QString &f) {
        CargoFilaMinimos(DatosGenerales, selector, f);
    });

    // The accounting connections are open exactly when the base ini names an accounting
    // database; without one, imputations can only be checked against the parameters.
    if (d.ImpProv == QLatin1String("C") &&
        !(ConexionContabilidad && ConexionContabilidad->State() == 1))
        d.ImpProv = QStringLiteral("T");

    AjustoDatosGenerales(d);
    if (RutaImagenes.isEmpty())
        RutaImagenes = DirectorioEmpresaActual;

    LetraRemito = RutinasDorsel::ObtengoLetraRemito();
    LetraEmpresa = RutinasDorsel::ObtengoLetraEmpresa();

    leoRegistroDelPuesto(d);

    ConexionGestion->NMOD = d.NMOD;
    ConexionGestion->PAIS = d.PAIS;
    d.SucursalInicial = d.Sucursal;
    RutinasDorsel::CargoAlicuotasVigentes();
}

} // namespace RutinasSarvel
