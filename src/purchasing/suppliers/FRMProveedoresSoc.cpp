/*
 * Edits a fixed block of 21 rows held in memory and shown in a read-only grid, so typing happens
 * in the fields below it and never in the cells. The constructor fills the rows from the shared
 * parameters. Moving between rows copies a row into the fields, and Aplico copies the fields back
 * once the member has been looked up and admitted. Every change to the rows is followed by a grid
 * refresh and a new total in the footer. Only Acepto writes to the shared parameters, after the
 * total has been checked, so cancelling leaves them as they came.
 */
#include "FRMProveedoresSoc.h"

#include "Botonera.h"
#include "CajaProveedor.h"
#include "ClicDerecho.h"
#include "Conexiones.h"
#include "Dialogos.h"
#include "EditNumero.h"
#include "GrabacionProveedor.h"
#include "GrillaArreglo.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "RutinasDorselEntidades.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesNumeros.h"
#include "RutinasGeneralesRedondeo.h"
#include "RutinasGeneralesTeclado.h"

#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// These positions are shared: the grid's DataField values "0" to "2" and the indexes 0 and 2 read
// by the Integrantes checks must stay in step with them.
enum ColumnaSocio : int { kSocioNumero = 0, kSocioNombre = 1, kSocioParte = 2 };

// A share of zero or less becomes blank text, so a member without a share shows an empty cell
// instead of 0.
QString TextoParticipacion(double participacion)
{
    return participacion > 0 ? RutinasGenerales::TextoNumero(participacion) : QString();
}

// The dialog's rows as the partner list the checks read.
RutinasDorsel::IntegrantesSociedad ComoIntegrantes(const ArregloLineas &lista)
{
    // Blank rows are copied too, so index f here is the same as the grid row. Admito's fila and
    // the remainder calculation in eventFilter both depend on that.
    RutinasDorsel::IntegrantesSociedad integrantes;
    for (int f = 0; f < lista.Filas(); ++f)
        integrantes.append({lista(f, kSocioNumero), lista(f, kSocioNombre), lista(f, kSocioParte)});
    return integrantes;
}

} // namespace

FRMProveedoresSoc::FRMProveedoresSoc(QWidget *padre)
    : QDialog(padre), m_lista(kFilas, 3), TDBPercepcion(new GrillaArreglo),
      TXTProveedor(new QLineEdit), LBLTexto(new QLabel), TXTParticipacion(new EditNumero),
      CMDAplicar(new QPushButton(QStringLiteral("Aplicar"))),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMProveedoresSoc"));
    setWindowTitle(QStringLiteral("Integrantes Composición Societaria"));
    m_proveedor.setConexionActiva(*ConexionGestion);
    // Taken now as a member of the dialog, because Acepto clears the shared parameters and Aplico
    // needs the value for every member it checks.
    m_sociedad = RutinasGenerales::ParametrosTexto[kSociedad].trimmed();
    TDBPercepcion->setObjectName(QStringLiteral("TDBPercepcion"));
    TXTProveedor->setObjectName(QStringLiteral("TXTProveedor"));
    TXTProveedor->setToolTip(QStringLiteral("Haga click derecho para ver las proveedores"));
    LBLTexto->setObjectName(QStringLiteral("LBLTexto"));
    TXTParticipacion->setObjectName(QStringLiteral("TXTParticipacion"));
    TXTParticipacion->setFmtIntDigits(3);
    TXTParticipacion->setFmtDecDigits(2);
    CMDAplicar->setObjectName(QStringLiteral("CMDAplicar"));
    CMDAceptar->setObjectName(QStringLiteral("CMDAceptar"));
    CMDCancelar->setObjectName(QStringLiteral("CMDCancelar"));

    for (const auto &[campo, titulo, formato] :
         {std::tuple{"0", "Número", ""}, std::tuple{"1", "Razón Social", ""},
          std::tuple{"2", "Participación", "##0.00"}})
        TDBPercepcion->AgregoColumna({.DataField = QString::fromLatin1(campo),
                                      .Caption = QString::fromUtf8(titulo),
                                      .NumberFormat = QString::fromLatin1(formato)});
    TDBPercepcion->setSoloLectura(true);
    // The grid is bound to m_lista itself, so code that changes the array must call Refresco for
    // the change to be seen.
    TDBPercepcion->Enlazo(&m_lista);

    auto *campos = new QGridLayout;
    const auto rotulo = [](const QString &texto, QWidget *control) {
        auto *l = new QLabel(texto);
        // The buddy makes the & letter of each label move the focus to its control.
        l->setBuddy(control);
        return l;
    };
    campos->addWidget(rotulo(QStringLiteral("&Proveedor"), TXTProveedor), 0, 0);
    campos->addWidget(TXTProveedor, 0, 1);
    campos->addWidget(LBLTexto, 0, 2);
    campos->addWidget(rotulo(QStringLiteral("Pa&rticipación"), TXTParticipacion), 1, 0);
    campos->addWidget(TXTParticipacion, 1, 1);
    campos->addWidget(CMDAplicar, 1, 2, Qt::AlignLeft);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(TDBPercepcion, 1);
    todo->addLayout(campos);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);

    connect(CMDAplicar, &QPushButton::clicked, this, &FRMProveedoresSoc::Aplico);
    connect(CMDAceptar, &QPushButton::clicked, this, &FRMProveedoresSoc::Acepto);
    // Cancelling touches no parameter: the caller finds the list it passed in, with the found flag
    // off.
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        Encontrado = false;
        reject();
    });
    connect(TDBPercepcion->Vista()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &FRMProveedoresSoc::MuestroFila);
    // On an occupied row the fields already show the member, so only the focus has to move; an
    // empty row goes through Inserto.
    connect(TDBPercepcion->Vista(), &QTableView::doubleClicked, this, [this] {
        if (m_lista.Vacia(FilaActual()))
            Inserto();
        else
            TXTProveedor->setFocus();
    });
    connect(TDBPercepcion, &GrillaArreglo::ClicDerecho, this, &FRMProveedoresSoc::MenuGrilla);
    // Insert and Delete reach the grid's view, not the dialog, so they have to be caught by a
    // filter on the view.
    TDBPercepcion->Vista()->installEventFilter(this);
    TXTParticipacion->installEventFilter(this);
    // The member's lookup: the grid and the field wait while it is open.
    AlClicDerecho(TXTProveedor, [this](Qt::KeyboardModifiers teclas) {
        TDBPercepcion->setEnabled(false);
        const bool elegido = CajaProveedor::Consulto(*TXTProveedor, teclas);
        TDBPercepcion->setEnabled(true);
        // The share field gets the focus only if something was chosen and its code resolves;
        // otherwise the focus is not moved on.
        if (elegido && LeoProveedor())
            TXTParticipacion->setFocus();
    });

    LlenoGrilla();
    // MuestroFila is called by hand after this because currentRowChanged fires only when the row
    // really changes, and row 0 may already be current.
    TDBPercepcion->setFilaActual(0);
    MuestroFila();
    CalcularTotalesPercepcion();
}

int FRMProveedoresSoc::FilaActual() const
{
    // A grid without a current row would give a negative index. Clamping to 0 to 20 lets callers
    // index m_lista and the partner list without a check of their own.
    return std::clamp(TDBPercepcion->FilaActual(), 0, kFilas - 1);
}

void FRMProveedoresSoc::LlenoGrilla()
{
    // slot walks the parameters and fila the grid, so gaps in the incoming list are closed. With
    // members in slots 0 and 2, the second lands on row 1 and takes its name from text slot 51 + 2
    // = 53.
    int fila = 0;
    for (int slot = 0; slot < kFilas; ++slot) {
        const QString integrante = RutinasGenerales::ParametrosTexto[std::size_t(slot)].trimmed();
        if (integrante.isEmpty())
            continue;
        m_lista(fila, kSocioNumero) = integrante;
        m_lista(fila, kSocioNombre) =
            RutinasGenerales::ParametrosTexto[std::size_t(kNombres + slot)].trimmed();
        m_lista(fila, kSocioParte) =
            TextoParticipacion(RutinasGenerales::ParametrosNumero[std::size_t(slot)]);
        ++fila;
    }
    TDBPercepcion->Refresco();
}

void FRMProveedoresSoc::CalcularTotalesPercepcion()
{
    TDBPercepcion->PongoPie(kSocioNombre, QStringLiteral("T O T A L "));
    // The footer uses the same sum that decides acceptance, so a footer of 100 is exactly what
    // Acepto lets through.
    const double total = GrabacionProveedor::Integrantes::Total(ComoIntegrantes(m_lista));
    TDBPercepcion->PongoPie(kSocioParte, RutinasGenerales::TextoNumero(total));
}

void FRMProveedoresSoc::MuestroFila()
{
    // Whatever was typed and not applied is overwritten here, since the fields are reloaded from
    // the stored row.
    const int fila = FilaActual();
    TXTProveedor->setText(m_lista(fila, kSocioNumero).trimmed());
    LBLTexto->setText(m_lista(fila, kSocioNombre));
    TXTParticipacion->setValor(RutinasGenerales::ConviertoNumero(m_lista(fila, kSocioParte)));
}

bool FRMProveedoresSoc::LeoProveedor()
{
    // The lookup works on a local copy that is then put back in the field, so the field shows the
    // code as the lookup left it. If nothing is found the name is cleared, which keeps the
    // previous supplier's name from standing beside an unknown code.
    QString codigo = TXTProveedor->text();
    const bool hallado = RutinasDorsel::BuscoCodigoEntidad(m_proveedor, codigo, true);
    TXTProveedor->setText(codigo);
    LBLTexto->setText(hallado ? m_proveedor.RAZONSOC().trimmed() : QString());
    return hallado;
}

void FRMProveedoresSoc::Aplico()
{
    const int fila = FilaActual();
    // The lookup must run first: it settles the code in TXTProveedor, which Admito then compares
    // with the other rows, and it loads the name stored below. If either refuses, the row keeps
    // its old contents.
    if (!LeoProveedor() ||
        !GrabacionProveedor::Integrantes::Admito(m_sociedad, ComoIntegrantes(m_lista), fila,
                                                 TXTProveedor->text(), windowTitle())) {
        TXTProveedor->setFocus();
        return;
    }
    m_lista(fila, kSocioNumero) = TXTProveedor->text().trimmed();
    m_lista(fila, kSocioNombre) = LBLTexto->text();
    m_lista(fila, kSocioParte) = TextoParticipacion(TXTParticipacion->Valor());
    TDBPercepcion->Refresco();
    CalcularTotalesPercepcion();
    // Moves on to the next row, ready for another member. On row 20 the cursor stays, no row
    // change is signalled, and the fields are reloaded only by the explicit MuestroFila.
    TDBPercepcion->setFilaActual(fila < kFilas - 1 ? fila + 1 : fila);
    MuestroFila();
    TXTProveedor->setFocus();
}

void FRMProveedoresSoc::Acepto()
{
    if (!GrabacionProveedor::Integrantes::Acepto(ComoIntegrantes(m_lista), windowTitle())) {
        TDBPercepcion->setFocus();
        return;
    }
    // Cleared before refilling so that a shorter list leaves no old members in the higher slots.
    // The rows are read from m_lista, which the clearing does not touch.
    RutinasGenerales::LimpioParametros();
    std::size_t slot = 0;
    for (int f = 0; f < kFilas; ++f) {
        // Rows emptied by Elimino are skipped and the rest packed: members on rows 0 and 3 go back
        // in slots 0 and 1, with names in 51 and 52.
        if (m_lista.Vacia(f))
            continue;
        RutinasGenerales::ParametrosTexto[slot] = m_lista(f, kSocioNumero).trimmed();
        RutinasGenerales::ParametrosTexto[kNombres + slot] = m_lista(f, kSocioNombre);
        RutinasGenerales::ParametrosNumero[slot] =
            RutinasGenerales::ConviertoNumero(m_lista(f, kSocioParte));
        ++slot;
    }
    Encontrado = true;
    accept();
}

void FRMProveedoresSoc::Inserto()
{
    const int fila = FilaActual();
    if (fila >= kFilas - 1)
        return;
    // No rows are shifted to make room; an occupied row just sends the cursor one row down, and
    // nothing is stored until Aplico.
    if (!m_lista.Vacia(fila))
        TDBPercepcion->setFilaActual(fila + 1);
    MuestroFila();
    TXTProveedor->setFocus();
}

void FRMProveedoresSoc::Elimino()
{
    const int fila = FilaActual();
    if (m_lista.Vacia(fila))
        return;
    if (Dialogos::MsgBox(QStringLiteral("Está seguro que desea eliminar el integrante ") +
                             m_lista(fila, kSocioNombre) + QLatin1Char('?'),
                         Dialogos::Icono::Pregunta, windowTitle(), Dialogos::Botones::SiNo,
                         Dialogos::Respuesta::No) == Dialogos::Respuesta::Si) {
        // The row is emptied in place and the rows below keep their positions, so a gap remains
        // until Acepto packs the list.
        m_lista.VacioFila(fila);
        TDBPercepcion->Refresco();
        CalcularTotalesPercepcion();
        MuestroFila();
    }
    TDBPercepcion->setFocus();
}

void FRMProveedoresSoc::MenuGrilla()
{
    const bool conIntegrante = !m_lista.Vacia(FilaActual());
    // An empty row offers only the first menu item; a row with a member offers the second and
    // third. Later items are hidden in both cases.
    const QString opcion = MenuABM::Muestro(QCursor::pos(), true, [conIntegrante](QMenu &menu) {
        const QList<QAction *> items = menu.actions();
        for (int i = 0; i < items.size(); ++i)
            items[i]->setVisible(i == 0 ? !conIntegrante : (i <= 2 && conIntegrante));
    });
    if (opcion == QLatin1String("N"))
        Inserto();
    else if (opcion == QLatin1String("E"))
        Elimino();
    else if (opcion == QLatin1String("M"))
        TXTProveedor->setFocus();
}

EfectoEnter FRMProveedoresSoc::AlEnter(QWidget *control)
{
    if (control == TDBPercepcion->Vista()) {
        TXTProveedor->setFocus();
        return EfectoEnter::DelControl;
    }
    if (control == CMDAplicar || control == CMDAceptar || control == CMDCancelar)
        return EfectoEnter::DelControl;
    // An unresolved code keeps the focus in the field, so Enter cannot carry the user on to the
    // share with an unknown member.
    if (control == TXTProveedor)
        return LeoProveedor() ? EfectoEnter::Siguiente : EfectoEnter::Queda;
    return EfectoEnter::Siguiente;
}

bool FRMProveedoresSoc::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == TDBPercepcion->Vista() && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Insert) {
            Inserto();
            return true;
        }
        if (tecla->key() == Qt::Key_Delete) {
            Elimino();
            return true;
        }
    }
    // The remainder up to 100 on a double click.
    if (objeto == TXTParticipacion && evento->type() == QEvent::MouseButtonDblClick) {
        // Works on a copy with the current row's share blanked, so its old value is not counted
        // against itself. With 33.33 on two other rows, the field receives 100 - 66.66 = 33.34.
        // The list changes only when Aplico is used.
        RutinasDorsel::IntegrantesSociedad otros = ComoIntegrantes(m_lista);
        otros[FilaActual()][kSocioParte].clear();
        TXTParticipacion->setValor(RutinasGenerales::RedondeoDecimales(
            100 - GrabacionProveedor::Integrantes::Total(otros), 2));
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}
