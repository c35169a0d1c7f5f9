#include "EstadosSesion.h"

#include "ArchivoUsuarios.h"
#include "Auditoria.h"
#include "Conexiones.h"
#include "CorreoEventos.h"
#include "EmpresaActual.h"
#include "MDIMenuPrincipal.h"
#include "Sistema.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace ConstantesInicio {

namespace {

constexpr const char *kMenusDeOpciones[] = {
    "MNUStock",  "MNUCtasCtes",    "MNUFacturacion",  "MNUProveedores",
    "MNUFondos", "MNUImportacion", "MNUComplementos", "MNUOpciones",
};

// Which File-menu items work in each state (items 1 to 10; the rest are left as they are).
struct EstadoArchivo
{
    int item;
    bool sinEmpresa;
    bool conectado;
    bool desconectado;
};
constexpr EstadoArchivo kArchivo[] = {
    {1, true, true, true},    {2, true, false, false}, {3, true, false, false},
    {5, false, false, false}, {6, false, false, true}, {7, false, false, false},
    {8, false, false, false}, {9, true, true, false},  {10, true, false, false},
};

} // namespace

QString TextoPanelUsuario()
{
    const QString usuario = ArchivoUsuarios::UsuarioConectado().trimmed();
    const QString perfil = ArchivoUsuarios::PerfilDelConectado().trimmed();
    return perfil.isEmpty() ? usuario : usuario + QLatin1Char('/') + perfil;
}

void EstadoSesion(int estado)
{
    MDIMenuPrincipal *ventana = MDIMenuPrincipal::Instancia();
    if (ventana == nullptr)
        return;
    for (const char *nombre : kMenusDeOpciones)
        if (QMenu *menu = ventana->MenuSuperior(QString::fromLatin1(nombre)))
            menu->menuAction()->setEnabled(estado == Conectado);
    for (const EstadoArchivo &e : kArchivo) {
        if (QAction *item = ventana->Item(1, e.item))
            MDIMenuPrincipal::Habilito(item, estado == SinEmpresa  ? e.sinEmpresa
                                             : estado == Conectado ? e.conectado
                                                                   : e.desconectado);
    }
    switch (estado) {
    case SinEmpresa:
        ventana->Panel(1)->clear();
        ventana->Panel(2)->clear();
        break;
    case Conectado:
        ventana->Panel(1)->setText(EmpresaActual);
        ventana->Panel(2)->setText(TextoPanelUsuario());
        break;
    case Desconectado:
        ventana->Panel(2)->clear();
        if (QAction *cierre = ventana->Item(1, 8))
            cierre->setText(QStringLiteral("Cerró Sesión ") +
                            ArchivoUsuarios::UsuarioConectado().trimmed());
        break;
    default:
        break;
    }
    ventana->statusBar()->repaint();
    Sistema::DejoProcesarEventos();
}

void FinalizoPrograma()
{
    RutinasSarvel::RegistroEgreso();
    for (auto *cn :
         {&ConexionGestion, &ConexionGestionData, &ConexionContabilidad, &ConexionContabilidadData})
        cn->reset();
}

} // namespace ConstantesInicio

namespace RutinasSarvel {

void RegistroEgreso()
{
    if (!PerfilUsuario.trimmed().isEmpty()) {
        // Both go through the connections still open, so the exit is recorded in the company
        // being left.
        GraboAuditoria(QStringLiteral("LG"), QStringLiteral("O"),
                       QStringLiteral("Egreso del Sistema"), {}, {});
        FRMMailWinsock::SendMail(QStringLiteral("0010102"), {});
    }
    PerfilUsuario.clear();
    ConstantesInicio::CierroConexiones();
}

} // namespace RutinasSarvel
