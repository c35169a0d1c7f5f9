/*
 * Asks where a listing should go and with which page options, then stores the choice in
 * ListadoGlobal for the code that produces it. CodigoConsulta brings in a mode and takes out
 * "ACEPTAR" on success; SalidaPreseleccionada may bring an entry to select. The constructor turns
 * mode and user profile into a string of output letters, CargoCombo turns the letters into
 * entries, and CambioSeleccion enables the options that suit the selected one. An entry's data is
 * a kind letter followed by a printer code, as in "I01", which CambioSeleccion and Aceptar take
 * apart again.
 */
#include "FRMSalida.h"

#include "ArchivoUsuarios.h"
#include "Botonera.h"
#include "DatosGenerales.h"
#include "Dialogos.h"
#include "EmpresaActual.h"
#include "FormatoFecha.h"
#include "ImpresorasEstacion.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "Registro.h"
#include "RegistroListado.h"
#include "RutinasGeneralesFormularios.h"
#include "SalidaListado.h"
#include "Sistema.h"
#include "TablasFilas.h"
#include "Ventanas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kVarios = QStringLiteral("Varios");
const QString kTituloSalida = QStringLiteral("Opciones de Salida");

// Makes a numeric field limited to 0 to 99999. The validator belongs to the field and is deleted
// with it. A blank field is still possible, so Aceptar checks the ranges itself.
QLineEdit *numero(QWidget *padre, const char *nombre, const QString &valor)
{
    auto *t = new QLineEdit(valor, padre);
    t->setObjectName(QLatin1String(nombre));
    t->setValidator(new QIntValidator(0, 99999, t));
    return t;
}

// A blank field reads as 0, which the minimum checks in Aceptar refuse.
int valorDe(const QLineEdit *t)
{
    return t->text().trimmed().toInt();
}

} // namespace

// The order matters: the widgets must exist before the mode is applied, the letters must be final
// before CargoCombo runs, and the list must be filled before a stored output can be looked up in
// it.
FRMSalida::FRMSalida(QWidget *padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FRMSalida"));
    setWindowTitle(kTituloSalida);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Sistema::RelojDeArena reloj;

    auto *salida = new QGroupBox(QStringLiteral("&Salida"), this);
    COMImpresoras = new QComboBox(salida);
    COMImpresoras->setObjectName(QStringLiteral("COMImpresoras"));
    COMImpresoras->setMinimumWidth(360);
    (new QVBoxLayout(salida))->addWidget(COMImpresoras);

    m_opciones = new QGroupBox(QStringLiteral("Opciones"), this);
    CHKParar = new QCheckBox(QStringLiteral("&Parar por cada hoja"), m_opciones);
    CHKParar->setObjectName(QStringLiteral("CHKParar"));
    CHKParar->setChecked(true);
    CHKFechaHoraUsuario =
        new QCheckBox(QStringLiteral("Imprimir Fecha/Hora Actual y &Usuario"), m_opciones);
    CHKFechaHoraUsuario->setObjectName(QStringLiteral("CHKFechaHoraUsuario"));
    CHKFechaHoraUsuario->setEnabled(false);
    CHKTotales = new QCheckBox(QStringLiteral("&Exportar Totales"), m_opciones);
    CHKTotales->setObjectName(QStringLiteral("CHKTotales"));
    CHKTotales->setChecked(true);
    CHKTotales->setEnabled(false);
    TXTFechaListado = new QLineEdit(m_opciones);
    TXTFechaListado->setObjectName(QStringLiteral("TXTFechaListado"));
    TXTFechaListado->setInputMask(QStringLiteral("99/99/9999"));
    TXTNroHoja = numero(m_opciones, "TXTNroHoja", QStringLiteral("1"));
    TXTHojaInicial = numero(m_opciones, "TXTHojaInicial", QStringLiteral("1"));
    TXTHastaHoja = numero(m_opciones, "TXTHastaHoja", QStringLiteral("99999"));
    TXTDesplazamiento = numero(m_opciones, "TXTDesplazamiento", {});
    TXTLineas = numero(m_opciones, "TXTLineas", {});
    TXTArchivo = new QLineEdit(m_opciones);
    TXTArchivo->setObjectName(QStringLiteral("TXTArchivo"));
    CMDExaminar = new QPushButton(QStringLiteral("...."), m_opciones);
    CMDExaminar->setObjectName(QStringLiteral("CMDExaminar"));
    auto *formulario = new QFormLayout(m_opciones);
    formulario->addRow(CHKParar);
    formulario->addRow(CHKFechaHoraUsuario);
    formulario->addRow(CHKTotales);
    formulario->addRow(QStringLiteral("&Fecha del Listado"), TXTFechaListado);
    formulario->addRow(QStringLiteral("&Hoja Inicial"), TXTNroHoja);
    formulario->addRow(QStringLiteral("&Desde Hoja"), TXTHojaInicial);
    formulario->addRow(QStringLiteral("Has&ta Hoja"), TXTHastaHoja);
    formulario->addRow(QStringLiteral("Desplazamiento &Margen Izquierdo"), TXTDesplazamiento);
    formulario->addRow(QStringLiteral("Cantidad de &Líneas"), TXTLineas);
    auto *archivo = new QHBoxLayout;
    archivo->addWidget(TXTArchivo);
    archivo->addWidget(CMDExaminar);
    // The label is made by hand because this row's field is a layout, which cannot be a buddy;
    // setBuddy makes the shortcut reach the text field.
    auto *etiquetaArchivo = new QLabel(QStringLiteral("A&rchivo"), m_opciones);
    etiquetaArchivo->setBuddy(TXTArchivo);
    formulario->addRow(etiquetaArchivo, archivo);

    CMDAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
    CMDCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    NombroAceptarCancelar(CMDAceptar, CMDCancelar);
    CMDImpresoras = new QPushButton(QStringLiteral("&Impresoras"), this);
    CMDImpresoras->setObjectName(QStringLiteral("CMDImpresoras"));
    CMDImpresoras->setAutoDefault(false);
    auto *botones = new QHBoxLayout;
    botones->addWidget(CMDAceptar);
    botones->addWidget(CMDCancelar);
    botones->addWidget(CMDImpresoras);
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(salida);
    todo->addWidget(m_opciones);
    todo->addLayout(botones);

    // The printers window is offered only where it exists for this user.
    CMDImpresoras->setEnabled(Ventanas::Registrado(QStringLiteral("FRMImpresoras")));
    // This parameter holds the path of the last file output, which Aceptar writes without its
    // suffix. When there is none, the company's folder is proposed.
    m_archivoPorDefecto = RutinasGenerales::LeoParametro(QStringLiteral("00139")).trimmed();
    if (m_archivoPorDefecto.isEmpty())
        m_archivoPorDefecto = DirectorioEmpresaActual;
    RutinasGenerales::InicializoFormulario(this);

    // Taken and cleared at once, so that a cancelled window does not leave the mode behind as if
    // it were an answer.
    const QString modo = CodigoConsulta.trimmed();
    CodigoConsulta.clear();
    // An empty mode offers all the outputs. "X" and "Y" offer printers only, with the options
    // disabled, and "X" also disables Cancelar. Other text is itself the list of letters: "PI"
    // offers screen and printers.
    if (modo.isEmpty()) {
        m_letras = QStringLiteral("PEAWI");
    } else if (modo == QLatin1String("X") || modo == QLatin1String("Y")) {
        m_letras = QStringLiteral("I");
        m_opciones->setEnabled(false);
        CMDCancelar->setEnabled(modo == QLatin1String("Y"));
    } else {
        m_letras = modo;
    }
    // The profile narrows a choice between several outputs; a mode of a single letter is kept as
    // it is.
    if (m_letras.size() > 1) {
        // The padding makes positions 29 to 31 readable in a short profile. An "N" at 29 removes
        // the screen, at 30 Excel, text file and Word, and at 31 the printers: "PEAWI" with an "N"
        // only at 30 becomes "PI".
        const QString perfil = PerfilUsuario.leftJustified(62, QLatin1Char(' '));
        if (perfil.at(29) == QLatin1Char('N'))
            m_letras.remove(QLatin1Char('P'));
        if (perfil.at(30) == QLatin1Char('N'))
            m_letras.remove(QLatin1Char('E')).remove(QLatin1Char('A')).remove(QLatin1Char('W'));
        if (perfil.at(31) == QLatin1Char('N'))
            m_letras.remove(QLatin1Char('I'));
    }
    TXTFechaListado->setText(FormatoFecha::Texto(QDate::currentDate()));

    connect(COMImpresoras, &QComboBox::currentIndexChanged, this, [this] { CambioSeleccion(); });
    CargoCombo();
    QString guardada;
    // "CR" is not an entry to select but a request to use the printer remembered for certificates.
    // It is cleared so that the loop below does not search for it, and m_certificados makes
    // Aceptar save under the same name.
    if (SalidaPreseleccionada == QLatin1String("CR")) {
        guardada = Registry::LeoRegistro(kVarios, QStringLiteral("Impresora Certificados"));
        SalidaPreseleccionada.clear();
        m_certificados = true;
    } else {
        guardada = Registry::LeoRegistro(kVarios, QStringLiteral("Impresora"));
    }
    // The remembered output is tried first and the preselected one second, so the preselection
    // wins when both exist. A value no longer in the list changes nothing, and the first entry
    // stays selected if neither is found.
    for (const QString &valor : {guardada.trimmed(), SalidaPreseleccionada.trimmed()}) {
        const int i = valor.isEmpty() ? -1 : COMImpresoras->findData(valor);
        if (i >= 0)
            COMImpresoras->setCurrentIndex(i);
    }
    SalidaPreseleccionada.clear();
    // Called directly because CargoCombo selects the first entry with signals blocked, and the
    // loop above may not have changed that selection.
    CambioSeleccion();

    connect(CMDAceptar, &QPushButton::clicked, this, [this] { Aceptar(); });
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(CMDExaminar, &QPushButton::clicked, this, [this] { Examinar(); });
    // The printers window may have changed what this workstation offers, so the list is built
    // again afterwards.
    connect(CMDImpresoras, &QPushButton::clicked, this, [this] {
        Ventanas::AbroDialogo(this, QStringLiteral("FRMImpresoras"));
        CargoCombo();
    });
    // The first page to print follows the initial number as it is typed, which keeps it from
    // falling below it. The link goes one way: a higher first page can be entered afterwards.
    connect(TXTNroHoja, &QLineEdit::textChanged, TXTHojaInicial, &QLineEdit::setText);
}

// Returns nothing: the caller looks at CodigoConsulta, which the constructor empties and Aceptar
// sets to "ACEPTAR".
void FRMSalida::Muestro(QWidget *padre)
{
    FRMSalida ventana(padre);
    ventana.exec();
}

// For listings whose page options cannot be chosen. The flag stays set, so each later selection
// change disables the fields again. Aceptar then skips their range checks but still stores the
// values they hold.
void FRMSalida::SinOpcionesDeHoja()
{
    m_sinHojas = true;
    CambioSeleccion();
}

// Builds one "text;data" string for each printer this workstation can use. A Windows printer with
// code "01" and marker "Laser" gives "01 WIN Laser;I01", which CargoCombo splits.
QStringList FRMSalida::EntradasImpresoras()
{
    Sistema::RelojDeArena reloj;
    QStringList entradas;
    const QStringList instaladas = RutinasImpresion::ImpresorasInstaladas();
    for (const RutinasImpresion::ImpresoraLogica &i : RutinasImpresion::LeoImpresorasLogicas()) {
        // The kind digit of the printer: "1" is listed as DOS and "9" as WIN; printers of another
        // kind do not appear, even with a marker.
        const QString tipo = i.funcion.mid(35, 1);
        QString marca = RutinasImpresion::LeoRegistroImpresora(i.codigo, {});
        // The program's PDF printer needs nothing of the workstation: every one offers it,
        // under the printer's name, even one without any printer.
        if (marca.isEmpty() && tipo == QLatin1String("9") &&
            RutinasImpresion::DispositivoDe(i).compare(QLatin1String("PDF"), Qt::CaseInsensitive) ==
                0)
            marca = i.funcion.left(30).trimmed();
        // Without a marker the printer is not enabled at this workstation.
        if (marca.isEmpty())
            continue;
        // A direct printer needs only its marker. A Windows one must also have its device among
        // the installed printers, compared by exact name.
        if (tipo == QLatin1String("1"))
            entradas << i.codigo + QStringLiteral(" DOS ") + marca + QStringLiteral(";I") +
                            i.codigo;
        else if (tipo == QLatin1String("9") &&
                 instaladas.contains(RutinasImpresion::DispositivoDe(i)))
            entradas << i.codigo + QStringLiteral(" WIN ") + marca + QStringLiteral(";I") +
                            i.codigo;
    }
    return entradas;
}

// Rebuilds the list from m_letras, whose order is the order of the entries, and selects the first
// one. One letter can give several entries or none, and unknown letters are ignored.
void FRMSalida::CargoCombo()
{
    // Clearing and filling would otherwise run CambioSeleccion on half-built contents. The block
    // lasts until the method returns, so it also covers the selection at the end.
    const QSignalBlocker bloqueo(COMImpresoras);
    COMImpresoras->clear();
    QStringList entradas;
    for (const QChar letra : std::as_const(m_letras)) {
        switch (letra.unicode()) {
        case u'P':
            entradas << QStringLiteral("Pantalla;PP");
            break;
        case u'E':
            // A version of 0 hides Excel itself, but the three file formats stay, since they are
            // chosen by their own data letters C, R and T.
            if (VersionExcel != 0)
                entradas << QStringLiteral("Excel;EE");
            entradas << QStringLiteral("Archivo csv para Excel;CC")
                     << QStringLiteral("Archivo prn para Excel;RR")
                     << QStringLiteral("Archivo txt para Excel;TT");
            break;
        case u'A':
            entradas << QStringLiteral("Archivo txt para Bloc de Notas;AA");
            break;
        case u'W':
            if (VersionWord != 0)
                entradas << QStringLiteral("Word;WW");
            break;
        case u'I':
            entradas << EntradasImpresoras();
            break;
        default:
            break;
        }
    }
    for (const QString &e : std::as_const(entradas)) {
        // Split at the last semicolon, because a printer's name may contain one: "01 WIN A;B;I01"
        // gives the text "01 WIN A;B" and the data "I01".
        const qsizetype corte = e.lastIndexOf(QLatin1Char(';'));
        COMImpresoras->addItem(e.left(corte), e.mid(corte + 1));
    }
    // The opened list grows in steps with its contents: 8 entries allow 10 visible rows, 12 allow
    // 15, 18 allow 20, and 20 or more allow 30.
    COMImpresoras->setMaxVisibleItems(entradas.size() >= 20  ? 30
                                      : entradas.size() > 14 ? 20
                                      : entradas.size() > 9  ? 15
                                                             : 10);
    // With no entries the index stays at -1, which Aceptar reports to the user.
    if (COMImpresoras->count() > 0)
        COMImpresoras->setCurrentIndex(0);
}

// An empty result means that the output is not a file; Aceptar relies on this to skip the file
// checks and to leave the path empty.
QString FRMSalida::extension(const QString &letra) const
{
    if (letra == QLatin1String("C"))
        return QStringLiteral("csv");
    if (letra == QLatin1String("R"))
        return QStringLiteral("prn");
    if (letra == QLatin1String("A") || letra == QLatin1String("T"))
        return QStringLiteral("txt");
    return {};
}

// Fits the options to the selected entry and reloads their remembered values. It must be able to
// run repeatedly, as the constructor, the combo box and SinOpcionesDeHoja all call it.
void FRMSalida::CambioSeleccion()
{
    const QString letra = COMImpresoras->currentData().toString().left(1);
    const QString codigo = COMImpresoras->currentData().toString().mid(1, 2);
    // When the mode has disabled the whole group, its fields keep their initial values.
    if (m_opciones->isEnabled()) {
        CHKParar->setEnabled(letra == QLatin1String("P"));
        // The test for an empty letter is needed because contains() is true for an empty string,
        // which would enable the box with nothing selected.
        CHKFechaHoraUsuario->setEnabled(QStringLiteral("IAW").contains(letra) && !letra.isEmpty());
        CHKTotales->setEnabled(QStringLiteral("ECRT").contains(letra) && !letra.isEmpty());
        TXTDesplazamiento->setEnabled(letra == QLatin1String("I"));
        // Each printer has its own left margin in the registry, so it is read again whenever
        // another printer is selected.
        if (letra == QLatin1String("I"))
            TXTDesplazamiento->setText(QString::number(static_cast<int>(
                RutinasGenerales::ConviertoNumero(RutinasImpresion::LeoRegistroImpresora(
                    codigo, QStringLiteral("Desplazamiento"))))));
        TXTLineas->setEnabled(letra == QLatin1String("P"));
        // Must come after the lines that enable fields by output, or the margin would become
        // available again for a printer.
        if (m_sinHojas)
            for (QLineEdit *t :
                 {TXTFechaListado, TXTNroHoja, TXTHojaInicial, TXTHastaHoja, TXTDesplazamiento})
                t->setEnabled(false);
        const bool archivo = !letra.isEmpty() && QStringLiteral("ACRT").contains(letra);
        TXTArchivo->setEnabled(archivo);
        CMDExaminar->setEnabled(archivo);
        // Any selection change replaces a typed path with the proposed one, or empties the field
        // when the output is not a file.
        TXTArchivo->setText(archivo ? m_archivoPorDefecto : QString());
    }
    // Ticked only when the option applies to this output and the stored value contains "1"; this
    // choice is shared by all outputs that offer it.
    CHKFechaHoraUsuario->setChecked(
        m_opciones->isEnabled() && CHKFechaHoraUsuario->isEnabled() &&
        Registry::LeoRegistro(kVarios, QStringLiteral("FechaHoraUsuario"))
            .contains(QLatin1Char('1')));
    if (m_opciones->isEnabled() && TXTLineas->isEnabled()) {
        // A missing value reads as 0 and, like anything outside 6 to 72, becomes 72; a stored 40
        // stays 40.
        const int lineas = Registry::LeoRegistro(kVarios, QStringLiteral("LineasPantalla")).toInt();
        TXTLineas->setText(QString::number(lineas < 6 || lineas > 72 ? 72 : lineas));
    } else {
        TXTLineas->clear();
    }
}

void FRMSalida::Examinar()
{
    const QString ext = extension(COMImpresoras->currentData().toString().left(1));
    const std::optional<QString> elegido = Dialogos::ElijoArchivo(
        {QStringLiteral("Seleccione el Archivo"),
         DirectorioEmpresaActual,
         {},
         QStringLiteral("Todos los ") + ext + QStringLiteral(" (*.") + ext + QLatin1Char(')'),
         true});
    if (!elegido)
        return;
    TXTArchivo->setText(*elegido);
    CMDAceptar->setFocus();
}

// Checks everything first and writes afterwards: each refusal returns before ListadoGlobal or
// CodigoConsulta is touched, so the window stays open with the previous state intact. Focus goes
// to the field that has to be corrected.
void FRMSalida::Aceptar()
{
    if (COMImpresoras->currentIndex() < 0) {
        Dialogos::MsgBox(QStringLiteral("No se ha seleccionado ninguna opción de salida"),
                         Dialogos::Icono::Informacion, windowTitle());
        COMImpresoras->setFocus();
        return;
    }
    const QString valor = COMImpresoras->currentData().toString();
    const QString letra = valor.left(1);
    // A field in a disabled group also counts as disabled, so modes "X" and "Y" pass these page
    // checks.
    if (TXTNroHoja->isEnabled() && valorDe(TXTNroHoja) < 1) {
        TXTNroHoja->setFocus();
        return;
    }
    // Together the three checks demand 1 <= initial number <= first page <= last page. With an
    // initial number of 5, a first page of 3 is refused.
    if (TXTHojaInicial->isEnabled() &&
        (valorDe(TXTHojaInicial) < 1 || valorDe(TXTHojaInicial) < valorDe(TXTNroHoja))) {
        TXTHojaInicial->setFocus();
        return;
    }
    if (TXTHastaHoja->isEnabled() &&
        (valorDe(TXTHastaHoja) < 1 || valorDe(TXTHastaHoja) < valorDe(TXTHojaInicial))) {
        TXTHastaHoja->setFocus();
        return;
    }
    for (const auto &[l, version, programa] :
         {std::tuple{QStringLiteral("E"), VersionExcel, QStringLiteral("Excel")},
          std::tuple{QStringLiteral("W"), VersionWord, QStringLiteral("Word")}}) {
        if (letra == l && version == 0) {
            Dialogos::MsgBox(QStringLiteral("Para utilizar esta opción debe tener instalado ") +
                                 programa +
                                 QStringLiteral(" en su máquina y debe agregar en el registro del "
                                                "sistema que versión está utilizando."),
                             Dialogos::Icono::Informacion, QStringLiteral("Salida a ") + programa);
            COMImpresoras->setFocus();
            return;
        }
    }
    // The same limits that CambioSeleccion applies to the stored value, here for what the user
    // typed.
    if (m_opciones->isEnabled() && TXTLineas->isEnabled() &&
        (valorDe(TXTLineas) < 6 || valorDe(TXTLineas) > 72)) {
        Dialogos::MsgBox(
            QStringLiteral("Cantidad de Lineas Erróneo. Debe estar en el rango de 6 a 72."),
            Dialogos::Icono::Informacion, QStringLiteral("Salida a Pantalla"));
        TXTLineas->setFocus();
        return;
    }
    const QString ext = extension(letra);
    QString nombre = TXTArchivo->text().trimmed();
    if (!ext.isEmpty()) {
        if (nombre.isEmpty()) {
            TXTArchivo->setFocus();
            return;
        }
        // Only the suffix of the file itself goes: a folder may have dots in its name.
        nombre = ConExtension(nombre, {});
        // A path that ends in a slash, such as "C:/datos/", names a folder and no file.
        if (nombre.endsWith(QLatin1Char('/'))) {
            Dialogos::MsgBox(QStringLiteral("No se ha Ingresado el Nombre del Archivo."),
                             Dialogos::Icono::Informacion,
                             QStringLiteral("Salida archivo para Excel"));
            TXTArchivo->setFocus();
            return;
        }
        // The question appears only if the file with its final suffix exists, and No is the
        // default. Nothing is deleted here; the answer only decides whether the name is accepted.
        if (QFileInfo::exists(nombre + QLatin1Char('.') + ext) &&
            Dialogos::MsgBox(QStringLiteral("El archivo ") + nombre + QLatin1Char('.') + ext +
                                 QStringLiteral(" ya Existe. Desea Borrarlo ?."),
                             Dialogos::Icono::Pregunta, QStringLiteral("Salida archivo para Excel"),
                             Dialogos::Botones::SiNo,
                             Dialogos::Respuesta::No) != Dialogos::Respuesta::Si) {
            TXTArchivo->setFocus();
            return;
        }
        // Stored without the suffix, so the same name can be proposed next time for another
        // format.
        RutinasGenerales::GraboParametro(QStringLiteral("00139"), nombre);
    }

    // From here on nothing is refused any more, so the result can be written field by field.
    CodigoConsulta = QStringLiteral("ACEPTAR");
    RegistroListado &g = ListadoGlobal;
    // The page counter starts one below the first number to print: an initial number of 1 is
    // stored as 0.
    g.HojaActual = valorDe(TXTNroHoja) - 1;
    g.Destino = letra;
    g.PararPorHoja = CHKParar->isChecked() ? 1 : 0;
    g.ExportarTotales = CHKTotales->isChecked() ? 1 : 0;
    g.DesdeHoja = valorDe(TXTHojaInicial);
    g.HastaHoja = valorDe(TXTHastaHoja);
    g.Fecha = TXTFechaListado->text();
    g.FechaHora = QDateTime::currentDateTime();
    // Only printers have a real code here, "01" from "I01". For the other outputs the data repeats
    // the letter, so "PP" leaves "P".
    g.Impresora = valor.mid(1, 2);
    g.Desplazamiento = static_cast<qint16>(valorDe(TXTDesplazamiento));
    g.Ruta = ext.isEmpty() ? QString() : nombre + QLatin1Char('.') + ext;
    // The preference is saved only if the user could change the box; otherwise this listing gets 0
    // and the stored choice survives.
    if (m_opciones->isEnabled() && CHKFechaHoraUsuario->isEnabled()) {
        g.FechaHoraUsuario = CHKFechaHoraUsuario->isChecked() ? 1 : 0;
        Registry::GraboRegistro(kVarios, QStringLiteral("FechaHoraUsuario"),
                                QString::number(g.FechaHoraUsuario));
    } else {
        g.FechaHoraUsuario = 0;
    }
    // For outputs other than the screen, the line count in ListadoGlobal stays as it was.
    if (m_opciones->isEnabled() && TXTLineas->isEnabled()) {
        g.Lineas = static_cast<qint16>(valorDe(TXTLineas));
        Registry::GraboRegistro(kVarios, QStringLiteral("LineasPantalla"),
                                QString::number(g.Lineas));
    }
    // An empty margin is stored as 0: blank data would write the printer's marker instead.
    if (m_opciones->isEnabled() && TXTDesplazamiento->isEnabled())
        RutinasImpresion::GraboRegistroImpresora(g.Impresora, QStringLiteral("Desplazamiento"),
                                                 QString::number(g.Desplazamiento));
    // The whole data value is saved, "PP" or "I01", because the constructor looks it up with
    // findData next time. Certificates have their own name, so they do not change the printer
    // remembered for other listings.
    Registry::GraboRegistro(kVarios,
                            m_certificados ? QStringLiteral("Impresora Certificados")
                                           : QStringLiteral("Impresora"),
                            valor);
    accept();
}

// Enter moves on through the controls and does not reach QDialog, which would press the default
// button.
void FRMSalida::keyPressEvent(QKeyEvent *evento)
{
    if (RutinasGenerales::EsEnter(evento)) {
        RutinasGenerales::PasoSiguienteControl(this);
        return;
    }
    // QDialog would treat Escape as a cancel, so it is swallowed while Cancelar is disabled, as in
    // mode "X".
    if (evento->key() == Qt::Key_Escape && !CMDCancelar->isEnabled())
        return;
    QDialog::keyPressEvent(evento);
}

// Puts the standard title back, whatever it was changed to while the window was open.
void FRMSalida::closeEvent(QCloseEvent *evento)
{
    setWindowTitle(kTituloSalida);
    QDialog::closeEvent(evento);
}
