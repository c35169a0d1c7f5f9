#include "AperturaEmpresa.h"

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "BaseIni.h"
#include "CargaDatosGenerales.h"
#include "Complementos.h"
#include "Conexiones.h"
#include "ConstantesPrograma.h"
#include "ControlesApertura.h"
#include "CorreoEventos.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "Esquema.h"
#include "EstadosSesion.h"
#include "FRMLogin.h"
#include "ImpresoraFiscal.h"
#include "MDIMenuPrincipal.h"
#include "MenusPorDerechos.h"
#include "NumerosYParametros.h"
#include "RutinasBaseDatos.h"
#include "RutinasSarvelTiposComprobante.h"
#include "UltimaEmpresaUsuario.h"

#include <QFileInfo>

namespace ConstantesInicio {

namespace {

// The company whose databases the connections were last opened on.
struct EmpresaAbierta
{
    QString nombre;
    QString carpeta;
};
EmpresaAbierta g_empresaAbierta;

// What every connection of the company takes from its base ini: a dialect, the engine, the
// transactions switch and the company's error log.
void configuro(clsConexion &cn, const BaseIni::Configuracion &c, const BaseIni::DialectoConexion &d,
               const QString &carpeta = DirectorioEmpresaActual)
{
    cn.Concatenacion = d.Concatenacion;
    cn.DeleteFrom = c.DeleteFrom;
    cn.EntrecomilladorFecha = d.EntrecomilladorFecha;
    cn.FormatoFecha = d.FormatoFecha;
    cn.TipoDeBase = c.TipoDeBase;
    cn.Transacciones = c.Transacciones;
    cn.VersionBaseDeDatos = c.VersionBaseDeDatos;
    cn.WildCard = d.WildCard;
    cn.ArchivoDeLog = carpeta + ArchivoLog;
    cn.DirectorioEmpresa = carpeta;
}

// The main connection and its twin for accounting: the main dialect, static cursors, DAO as
// the base ini says; their errors are shown by the wrappers.
void configuroPrincipal(clsConexion &cn, const BaseIni::Configuracion &c,
                        const QString &carpeta = DirectorioEmpresaActual)
{
    configuro(cn, c, c.DialectoGestion, carpeta);
    cn.TipoDeCursor = BaseIni::Configuracion::TipoDeCursor;
    cn.UbicacionCursor = c.UbicacionCursor;
    cn.setEngine(c.UsarDao ? 1 : 0);
    cn.MostrarErrores = false;
}

// The grid connections: the grid dialect, keyset cursors and always ADO.
void configuroGrillas(clsConexion &cn, const BaseIni::Configuracion &c)
{
    configuro(cn, c, c.DialectoData);
    cn.TipoDeCursor = BaseIni::Configuracion::TipoDeCursorData;
    cn.UbicacionCursor = c.UbicacionCursorData;
    cn.setEngine(0);
}

bool abro(clsConexion &cn, const BaseIni::DatosConexion &d)
{
    return RutinasBaseDatos::AbroBaseDatos(cn, d.Provider, d.DataSource, d.InitialCatalog, d.UserID,
                                           d.Password, d.ConnectionString, cn.Nombre, d.SystemMdw);
}

// A database that does not open has been reported by the wrapper: everything closes and the
// program ends.
bool fallo()
{
    RutinasBaseDatos::FinPorErrorFatal();
    return false;
}

// What the builders and the error mail take from the company being opened.
void anotoBaseActual(const BaseIni::Configuracion &c)
{
    RutinasBaseDatos::BaseActual &base = RutinasBaseDatos::Base();
    base.BASE = c.TipoDeBase;
    base.TRANSACCIONES = c.Transacciones;
    base.FORMATOFECHA = c.DialectoGestion.FormatoFecha;
    base.FECHA = c.DialectoGestion.EntrecomilladorFecha;
    base.CONCATENACION = c.DialectoGestion.Concatenacion;
    base.FORMATOFECHADATA = c.DialectoData.FormatoFecha;
    base.FECHADATA = c.DialectoData.EntrecomilladorFecha;
    RutinasBaseDatos::Empresa() = {DirectorioEmpresaActual, EmpresaActual, QString(),
                                   TituloPrograma()};
}

ConstantesInicio::HooksModificaciones &modificaciones()
{
    static ConstantesInicio::HooksModificaciones hooks;
    return hooks;
}

std::function<void()> &aperturaFiscal()
{
    static std::function<void()> paso;
    return paso;
}

void corro(const std::function<void()> &hook)
{
    if (hook)
        hook();
}

} // namespace

void InstaloModificaciones(HooksModificaciones hooks)
{
    modificaciones() = std::move(hooks);
}

void InstaloAperturaFiscal(std::function<void()> paso)
{
    aperturaFiscal() = std::move(paso);
}

bool AbroConexionesEmpresa(const BaseIni::Configuracion &c)
{
    anotoBaseActual(c);
    configuroPrincipal(*ConexionGestion, c);
    ConexionGestion->TrazaSelect = c.TrazaSelect;
    ConexionGestion->TrazaInsert = c.TrazaInsert;
    ConexionGestion->TrazaUpdate = c.TrazaUpdate;
    ConexionGestion->TrazaDelete = c.TrazaDelete;
    if (!abro(*ConexionGestion, c.Gestion))
        return fallo();
    // The tables and columns the company's database lacks are added before anything reads it.
    if (!Esquema::CreoTablasFaltantes(*ConexionGestion)) {
        Dialogos::MsgBox(RutinasBaseDatos::MensajeError(ConexionGestion->Error()),
                         Dialogos::Icono::Critico, QStringLiteral("Completando la base de datos"));
        return fallo();
    }
    configuroGrillas(*ConexionGestionData, c);
    if (!abro(*ConexionGestionData, c.Gestion))
        return fallo();
    return true;
}

bool AbroBasesDeDatos()
{
    const std::optional<BaseIni::Configuracion> leida =
        BaseIni::LeoBaseIni(DirectorioEmpresaActual);
    if (!leida)
        return fallo();
    const BaseIni::Configuracion &c = *leida;
    if (!AbroConexionesEmpresa(c))
        return false;
    // Without an accounting database both accounting connections stay closed.
    if (c.Contabilidad) {
        configuroPrincipal(*ConexionContabilidad, c);
        if (!abro(*ConexionContabilidad, *c.Contabilidad))
            return fallo();
        configuroGrillas(*ConexionContabilidadData, c);
        if (!abro(*ConexionContabilidadData, *c.Contabilidad))
            return fallo();
    }

    ControloParametrosMinimos();
    RutinasDorsel::CorrijoImpresorasLogicas();
    CargoComplementos();
    if (MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia())
        ventana->CargoMenuComplementos();
    RutinasSarvel::CargoDatosGenerales();
    RutinasBaseDatos::Empresa().PAIS = DatosGenerales.PAIS;
    RutinasSarvel::CargoTiposComprobante(DatosGenerales.PAIS);
    ImpresoraFiscalTerminal = FISCAL::BuscoImpresoraFiscal();
    corro(aperturaFiscal());
    corro(modificaciones().agregoMenus);
    corro(modificaciones().alAbrirEmpresa);
    return true;
}

bool AbroBaseDeCarpeta(clsConexion &cn, const QString &carpeta)
{
    const std::optional<BaseIni::Configuracion> leida = BaseIni::LeoBaseIni(carpeta);
    if (!leida)
        return false;
    configuroPrincipal(cn, *leida, carpeta);
    cn.Nombre = QStringLiteral("Gestión");
    return abro(cn, leida->Gestion);
}

void PreparoSesion(const QString &usuario)
{
    GraboUltimoUsuario(usuario);
    for (clsConexion *cn : {ConexionGestion.get(), ConexionGestionData.get(),
                            ConexionContabilidad.get(), ConexionContabilidadData.get()})
        cn->AppUserLoggin = usuario;
    if (MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia())
        ventana->PongoColorDeFondo(
            BaseIni::LeoColorDeFondo(DirectorioEmpresaActual, usuario.trimmed()));
    HabilitoMenus(usuario);
}

void AbroEmpresa()
{
    EstadoSesion(SinEmpresa);
    if (DirectorioEmpresaActual.isEmpty())
        return;
    // The choice has already named the company to open; the user logs out of the one still
    // open, whose users file and mail rules the exit mail reads.
    const QString nombre = EmpresaActual;
    const QString carpeta = DirectorioEmpresaActual;
    if (!g_empresaAbierta.carpeta.isEmpty()) {
        EmpresaActual = g_empresaAbierta.nombre;
        DirectorioEmpresaActual = g_empresaAbierta.carpeta;
    }
    RutinasSarvel::RegistroEgreso();
    EmpresaActual = nombre;
    DirectorioEmpresaActual = carpeta;
    g_empresaAbierta = {nombre, carpeta};
    // The items of the installation being left go before the next company's data are loaded.
    corro(modificaciones().quitoMenus);
    if (!AbroBasesDeDatos())
        return;
    // The working date follows the server and the computer disagrees: the loader has shown the
    // mismatch, and nobody may work on a wrong date.
    if (DatosGenerales.SincronizaFecha && QDate::currentDate() != DatosGenerales.FechaTrabajo)
        return;
    // The start picture per country has no pictures in this program yet.
    RutinasDorsel::InicioSesion();
    if (!Encontrado) {
        RutinasSarvel::RegistroEgreso();
        return;
    }
    EstadoSesion(Conectado);
    ConexionGestion->Talle = true;
    ConexionGestionData->Talle = true;
    PreparoSesion(ArchivoUsuarios::UsuarioConectado());
    RutinasSarvel::GraboAuditoria(QStringLiteral("LG"), QStringLiteral("I"),
                                  QStringLiteral("Ingreso al Sistema"), {}, {});
    FRMMailWinsock::SendMail(QStringLiteral("0010101"), {});
    const clsConexion &cn = *ConexionGestion;
    if (cn.TrazaSelect || cn.TrazaInsert || cn.TrazaUpdate || cn.TrazaDelete)
        Dialogos::MsgBox(QStringLiteral("El Sistema está configurado en Modo de Testeo.\n\n"
                                        "Siga las instrucciones del personal técnico de "
                                        "Brenfold"),
                         Dialogos::Icono::Informacion, QStringLiteral("Control Modo de Testeo"));
}

} // namespace ConstantesInicio

namespace RutinasDorsel {

void InicioSesion()
{
    Encontrado = false;
    // Until the users file says otherwise, the previous company's password control is over.
    ControlDeClaves = false;
    ArchivoUsuarios::Cabecera cabecera;
    QList<ArchivoUsuarios::Usuario> usuarios;
    const QString titulo = ConstantesInicio::TituloPrograma();
    // Reading creates a missing file empty; a damaged one has been reported and is left as it is.
    if (!ArchivoUsuarios::Leo(DirectorioEmpresaActual, cabecera, usuarios, titulo))
        return;
    const qint64 registros = QFileInfo(ArchivoUsuarios::Ruta(DirectorioEmpresaActual)).size() /
                             ArchivoUsuarios::kLargoRegistro;
    if (registros <= 1) {
        Dialogos::MsgBox(QStringLiteral("!!! Archivo de CONTRASEÑAS Dañado !!!\n\n"
                                        "Consulte con el administrador"),
                         Dialogos::Icono::Critico, titulo);
        return;
    }
    ControlDeClaves = !cabecera.ClaveAdmin.isEmpty();
    if (ControlDeClaves) {
        FRMLogin::Muestro(ConstantesInicio::LeoUltimoUsuario(), MDIMenuPrincipal::Instancia());
        return;
    }
    PerfilUsuario = ArchivoUsuarios::kPerfilSinControl;
    Encontrado = true;
}

} // namespace RutinasDorsel
