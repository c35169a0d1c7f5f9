#pragma once

#include <QDialog>
#include <QStringList>

#include <vector>

class Grilla;
class ListaOpciones;
class QAbstractItemModel;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

// "Exportación de datos a Microsoft Excel": the rows of a grid, with the columns the user
// marks, to a workbook (the listing's spreadsheet output, headings white on blue, the table
// framed) or to a csv, prn or txt file. The columns and the selection are the grid's; the rows
// are read from `filas` (the grid's rows with its filter and order), page by page.
class FRMExcel final : public QDialog
{
    Q_OBJECT
public:
    FRMExcel(Grilla &grilla, QAbstractItemModel &filas, QWidget *padre = nullptr);

    // The caption of the grid column showing the field; the field itself when none does.
    QString BuscoNombre(const QString &campo) const;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void CambioDestino();
    void Examinar();
    void MarcoTodas(bool marcar);
    void MarcoSeleccionadas();
    void Aceptar();
    void CancelarGrabacion();
    void ProcesoExcel(int cantidad);
    QString destino() const;
    QString extension() const;
    // The model columns exported, in the rows' own order.
    std::vector<int> camposExportados() const;
    void avance(int procesadas, int cantidad);

    Grilla &m_grilla;
    QAbstractItemModel &m_filas;
    QStringList m_campos;  // the column table: field by display position (empty: none)
    QStringList m_titulos; // and its caption
    QString m_archivoRecordado;
    QString m_interrupcion; // "G" partial save asked, "C" cancel confirmed
    bool m_exportando = false;
    QListWidget *LSTColumnas;
    QPushButton *CMDMarcar;
    QPushButton *CMDDesmarca;
    QPushButton *CMDSeleccionadas;
    QGroupBox *m_columnas;
    QGroupBox *m_salida;
    QComboBox *COMImpresoras;
    QLineEdit *TXTArchivo;
    QPushButton *CMDExaminar;
    ListaOpciones *OPTRegistros;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    QPushButton *CMDGrabacionParcial;
    QPushButton *CMDCancelarGrabacion;
    QLabel *m_estado;
    QProgressBar *ProgressBar;
};
