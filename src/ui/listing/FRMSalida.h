#pragma once

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// "Opciones de Salida": where a listing goes and its page options. The mode comes in
// CodigoConsulta (empty all destinations, "X" printers only without Cancel, "Y" printers only,
// other text the allowed letters); on acceptance ListadoGlobal is filled and CodigoConsulta is
// "ACEPTAR", otherwise it stays empty.
class FRMSalida final : public QDialog
{
    Q_OBJECT
public:
    explicit FRMSalida(QWidget *padre = nullptr);

    // Shows the window modally and returns when it has closed.
    static void Muestro(QWidget *padre);
    // For a listing of one page that has no date: the listing date, page number, first and last
    // page and offset stay disabled whatever the destination.
    void SinOpcionesDeHoja();
    // The usable printers of this workstation, as the list shows them ("text;value").
    static QStringList EntradasImpresoras();

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void CargoCombo();
    void CambioSeleccion();
    void Examinar();
    void Aceptar();
    QString extension(const QString &letra) const;

    QString m_letras;
    QString m_archivoPorDefecto;
    bool m_certificados = false;
    bool m_sinHojas = false;
    QComboBox *COMImpresoras;
    QGroupBox *m_opciones;
    QCheckBox *CHKParar;
    QCheckBox *CHKFechaHoraUsuario;
    QCheckBox *CHKTotales;
    QLineEdit *TXTFechaListado;
    QLineEdit *TXTNroHoja;
    QLineEdit *TXTHojaInicial;
    QLineEdit *TXTHastaHoja;
    QLineEdit *TXTDesplazamiento;
    QLineEdit *TXTLineas;
    QLineEdit *TXTArchivo;
    QPushButton *CMDExaminar;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    QPushButton *CMDImpresoras;
};
