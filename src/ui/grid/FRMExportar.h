#pragma once

#include <QDialog>

#include <optional>

class Grilla;
class ListaOpciones;
class QAbstractItemModel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Exportación de datos a Archivo": the rows of a grid, as it shows them, to a delimited file,
// a tab-separated file for the spreadsheet, or an HTML table. The rows are read from `filas`,
// page by page; the visible columns and the selection are the grid's.
class FRMExportar final : public QDialog
{
    Q_OBJECT
public:
    FRMExportar(Grilla &grilla, QAbstractItemModel &filas, QWidget *padre = nullptr);

private:
    void CambioTipo();
    void Examinar();
    void Aceptar();
    // Writes the file; the rows written, or nothing when it failed (the user was told).
    std::optional<int> Proceso(const QString &ruta);
    QString tipo() const;

    Grilla &m_grilla;
    QAbstractItemModel &m_filas;
    QString m_extension = QStringLiteral("TXT");
    ListaOpciones *OPTArchivo;
    ListaOpciones *OPTRegistros;
    QGroupBox *m_opciones;
    QLineEdit *TXTArchivo;
    QPushButton *CMDExaminar;
    QLineEdit *TXTSeparador;
    QLineEdit *TXTEntrecomillado;
    QCheckBox *CHKEncabezado;
    QLineEdit *TXTTag;
    QPushButton *CMDAceptar;
    QPushButton *CMDCancelar;
    QLabel *m_estado;
};
